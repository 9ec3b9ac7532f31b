// scriptpack: writes the compressed form of a plain script, as the script
// editor's Release does. Usage: scriptpack <script.js> <script.bin>
#include "scripting/ScriptFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: scriptpack <script.js> <script.bin>\n";
        return 2;
    }
    const QVBexorView::ScriptFile::Result in = QVBexorView::ScriptFile::read(args.at(1));
    if (in.status != QVBexorView::ScriptFile::Ok) {
        err << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    QString error;
    if (!QVBexorView::ScriptFile::writeCompressed(args.at(2), in.text, &error)) {
        err << "cannot write " << args.at(2) << ": " << error << "\n";
        return 1;
    }
    return 0;
}
