// phpCompress: bytes compressed as a plain zlib stream (RFC 1950: header,
// deflate data, Adler-32), the form any zlib decompressor reads, without the
// length prefix that qCompress puts in front. Empty input gives an empty
// result.
#pragma once

#include <QByteArray>

QByteArray phpCompress(const QByteArray &data);
