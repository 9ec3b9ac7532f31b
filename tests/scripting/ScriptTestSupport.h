// What the script layer tests share: an output pane, a layer made from a
// script's text, and day bars that repeat a small saw-tooth, so that a
// script sees prices that move and a chart has bars to draw.
#pragma once

#include "scripting/ScriptEditor.h"
#include "scripting/UserIndicator.h"

#include "data/Quote.h"
#include "data/Reader.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTextEdit>

#include <memory>

namespace ScriptTest {

// The pane that scripts write to (output(), their errors) for its life.
class OutputPane : public QTextEdit
{
public:
    OutputPane() { QVBexorView::ScriptEditor::m_lstOuputAreas.append(this); }
    ~OutputPane() override { QVBexorView::ScriptEditor::m_lstOuputAreas.removeAll(this); }
    QString shown() const { return toPlainText(); }
};

// A layer named `name` holding the script `code`, not yet started.
inline std::unique_ptr<QVBexorView::UserIndicator> layerWith(const QString &code,
                                                             const QString &name = QStringLiteral("Test"))
{
    auto layer = std::make_unique<QVBexorView::UserIndicator>();
    layer->setScriptName(name);
    layer->setScriptCode(code);
    return layer;
}

// `count` daily bars from 2 January 2023 whose close climbs from `base` by
// one a day and falls back every `period` days; high and low lie one above
// and below it.
inline QVBexorData::ReaderH sawtoothBars(int count, float base = 50.0f, int period = 17)
{
    auto *reader = new QVBexorData::Reader;
    for (int i = 0; i < count; ++i) {
        const float c = base + float(i % period);
        reader->appendQuote(
            QVBexorData::Quote(QDateTime(QDate(2023, 1, 2).addDays(i), QTime(0, 0)), c, c + 1, c - 1, c, 10));
    }
    return QVBexorData::ReaderH(reader);
}

} // namespace ScriptTest
