/*
 * Shows one symbol's stored bars as text rows in a tree table and edits a row through a modal
 * dialog. setSymbol fills the rows from the reader. A double click runs slotEdit, which reads the
 * row's cell texts back into the dialog's spin boxes. After an accepted dialog, only the fields
 * whose spin box differs from what the setter put in are written back. The dialog's exec can take
 * a waiting scripted answer in place of the user. The preview widget draws a single candle from
 * four stored prices.
 */
#include "chart/DataEditor.h"

#include "widgets/Common.h"
#include "widgets/DateForms.h"
#include "widgets/ModalAnswers.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cfloat>

namespace QVBexorView {

namespace {

// The largest volume a double holds to the unit.
const double maxExactVolume = 9007199254740992.0;

// General format with six significant digits: 1234.5678f gives "1234.57", and very small values
// switch to exponent form.
QString priceText(float value)
{
    return QString::number(double(value), 'g', 6);
}

// A cell's number; 0 when the text is none.
double cellNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

qint64 cellVolume(const QString &text)
{
    // Plain integer text is taken first, so every digit of a large volume survives, and a negative
    // integer passes through as it is.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (ok)
        return value;
    // Text such as "1.5e3" fails the integer parse and comes back here as 1500. Non-positive
    // numbers, unparsable text and values past maxExactVolume all give 0.
    const double number = cellNumber(text);
    return number > 0 && number <= maxExactVolume ? qint64(number) : 0;
}

} // namespace

// DataEditorPreview ----------------------------------------------------------

DataEditorPreview::DataEditorPreview(QWidget *parent)
    : QWidget(parent)
{
    setMinimumWidth(70);
}

void DataEditorPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::red);
    const float range = m_fHigh - m_fLow;
    // Without a range there is no scale to draw the candle on.
    if (!(range > 0.0f))
        return;
    const int h = height();
    const int x = width() / 2;
    // Maps a price to a pixel row with low at the bottom edge and high at the top. With h = 100,
    // low 10 and high 20, a value of 15 lands on row 100 - 5 * 100 / 10 = 50.
    auto y = [&](float v) { return int(float(h) - (v - m_fLow) * float(h) / range); };
    // Same row as y, lifted by one pixel, so the body stays inside the widget when a price equals
    // the low.
    auto bodyRow = [&](float v) { return int(float(h) - (v - m_fLow) * float(h) / range - 1.0f); };

    painter.setPen(QPen(Qt::black, 2));
    // A falling bar (open above close) gets a filled black body, any other bar a white one.
    painter.setBrush(m_fOpen > m_fClose ? Qt::black : Qt::white);
    painter.drawLine(x, y(m_fHigh), x, y(m_fClose));
    painter.drawLine(x, y(m_fOpen), x, h);
    const int top = bodyRow(m_fOpen);
    const int bottom = bodyRow(m_fClose);
    // The body spans half the widget's width, centred, and takes the open and close rows in either
    // order.
    painter.drawRect(QRect(QPoint(x - width() / 4, qMin(top, bottom)),
                           QPoint(x + width() / 4, qMax(top, bottom))));
}

// DataEditorDialog -----------------------------------------------------------

DataEditorDialog::DataEditorDialog(QWidget *parent)
    : QDialog(parent)
{
    for (QDoubleSpinBox *&field : m_pFields) {
        field = new QDoubleSpinBox(this);
        // A spin box cannot hold a negative value; setValue clamps one to 0.
        field->setRange(0.0, DBL_MAX);
    }
    // Volumes are whole numbers; the dialog must not round them away.
    m_pFields[Volume]->setDecimals(0);
    // setRange also caps what set() stores, so a volume above this limit is recorded as the limit
    // itself.
    m_pFields[Volume]->setRange(0.0, maxExactVolume);

    m_pDate = new QLabel(this);
    m_pPreview = new DataEditorPreview(this);
    // All four prices are equal, so the preview has no range and paintEvent stops after the red
    // fill.
    for (auto setter : {&DataEditorPreview::setOpen, &DataEditorPreview::setClose,
                        &DataEditorPreview::setHigh, &DataEditorPreview::setLow})
        (m_pPreview->*setter)(20.0f);

    auto *ok = new QPushButton(tr("&Ok"), this);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    QVWidgets::Common::applyPushButtonDetails(ok);
    QVWidgets::Common::applyPushButtonDetails(cancel);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Date"), this), 0, 0);
    grid->addWidget(m_pDate, 0, 1);
    const QString labels[] = {tr("Open:"), tr("High:"), tr("Low:"), tr("Close:"), tr("Volume:")};
    // The loop relies on the enum order Open, High, Low, Close, Volume matching the labels array.
    // Row 0 holds the date, hence field + 1.
    for (int field = Open; field <= Volume; ++field) {
        grid->addWidget(new QLabel(labels[field], this), field + 1, 0);
        grid->addWidget(m_pFields[field], field + 1, 1);
    }

    auto *top = new QHBoxLayout;
    top->setSpacing(1);
    top->setContentsMargins(1, 1, 1, 1);
    top->addLayout(grid);
    top->addWidget(m_pPreview);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    buttons->setContentsMargins(1, 1, 1, 1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(1);
    column->setContentsMargins(1, 1, 1, 1);
    column->addLayout(top);
    column->addLayout(buttons);
}

void DataEditorDialog::set(Field field, double value)
{
    // The spin box rounds to its decimals and clamps to its range.
    m_pFields[field]->setValue(value);
    // The initial is read back after that rounding, so a price such as 1.234 is stored as the 1.23
    // shown. Comparing against it in isChanged then does not report an untouched field as changed.
    m_initial[field] = m_pFields[field]->value();
}

void DataEditorDialog::setDate(const QString &date)
{
    m_pDate->setText(date);
}

void DataEditorDialog::setOpen(float value)
{
    set(Open, double(value));
}

void DataEditorDialog::setClose(float value)
{
    set(Close, double(value));
}

void DataEditorDialog::setHigh(float value)
{
    set(High, double(value));
}

void DataEditorDialog::setLow(float value)
{
    set(Low, double(value));
}

void DataEditorDialog::setVolume(qint64 value)
{
    set(Volume, double(value));
}

float DataEditorDialog::open() const
{
    // The spin box keeps a double; narrowing to float matches what priceText prints.
    return float(m_pFields[Open]->value());
}

float DataEditorDialog::close() const
{
    return float(m_pFields[Close]->value());
}

float DataEditorDialog::high() const
{
    return float(m_pFields[High]->value());
}

float DataEditorDialog::low() const
{
    return float(m_pFields[Low]->value());
}

qint64 DataEditorDialog::volume() const
{
    return qint64(m_pFields[Volume]->value());
}

bool DataEditorDialog::isChanged(Field field) const
{
    return m_pFields[field]->value() != m_initial[field];
}

int DataEditorDialog::exec()
{
    QVariant answer;
    // Answers are looked up by the class name. Without one, the normal modal loop runs.
    if (!QVWidgets::ModalAnswers::take(QString::fromLatin1(metaObject()->className()), &answer))
        return QDialog::exec();
    if (answer.type() == QVariant::Map) {
        // Indexed by Field, so this order must follow the enum.
        static const char *const names[] = {"open", "high", "low", "close", "volume"};
        const QVariantMap values = answer.toMap();
        for (int field = Open; field <= Volume; ++field) {
            const QString name = QLatin1String(names[field]);
            // A field the map leaves out keeps the value its setter gave it.
            if (values.contains(name))
                m_pFields[field]->setValue(values.value(name).toDouble());
        }
        accept();
    } else {
        // A non-map answer is taken as the result code itself: 0 ends as QDialog::Rejected, 1 as
        // Accepted.
        done(answer.toInt());
    }
    return result();
}

// DataEditor -----------------------------------------------------------------

DataEditor::DataEditor(QWidget *parent)
    : QWidget(parent)
    , m_reader(new QVBexorData::Reader)
{
    m_pTable = new QTreeWidget(this);
    m_pTable->setRootIsDecorated(false);
    m_pTable->setHeaderLabels(
        {tr("Date"), tr("Open"), tr("High"), tr("Low"), tr("Close"), tr("Volume")});
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Sorted once while empty: rows keep the order they are added in.
    m_pTable->sortItems(DateColumn, Qt::AscendingOrder);
    connect(m_pTable, &QTreeWidget::itemDoubleClicked, this, &DataEditor::slotEdit);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTable);
}

void DataEditor::setSymbol(const QString &symbol)
{
    // Cleared before loading, so a symbol that fails to load leaves the table empty.
    m_pTable->clear();
    if (!m_reader->load(symbol))
        return;
    for (int i = 0; i < m_reader->numberOfQuotes(); ++i) {
        const QVBexorData::Quote &bar = m_reader->quoteRef(i);
        // Passing the table as parent appends the row at the end, in the reader's index order.
        auto *row = new QTreeWidgetItem(m_pTable);
        row->setText(DateColumn, QVWidgets::DateForms::shortDate(bar.datetime().date()));
        row->setText(OpenColumn, priceText(bar.open()));
        row->setText(HighColumn, priceText(bar.high()));
        row->setText(LowColumn, priceText(bar.low()));
        row->setText(CloseColumn, priceText(bar.close()));
        row->setText(VolumeColumn, QString::number(bar.volume()));
    }
}

void DataEditor::slotEdit(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    // Values come from the cell text, not the reader, so an earlier edit of this row is what the
    // dialog shows.
    DataEditorDialog dialog;
    dialog.setDate(item->text(DateColumn));
    dialog.setOpen(float(cellNumber(item->text(OpenColumn))));
    dialog.setHigh(float(cellNumber(item->text(HighColumn))));
    dialog.setLow(float(cellNumber(item->text(LowColumn))));
    dialog.setClose(float(cellNumber(item->text(CloseColumn))));
    dialog.setVolume(cellVolume(item->text(VolumeColumn)));
    // Any result other than Accepted leaves the row untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Pairs each dialog field with its table column and the value read back from the dialog.
    const struct
    {
        DataEditorDialog::Field field;
        Column column;
        float value;
    } prices[] = {{DataEditorDialog::Open, OpenColumn, dialog.open()},
                  {DataEditorDialog::High, HighColumn, dialog.high()},
                  {DataEditorDialog::Low, LowColumn, dialog.low()},
                  {DataEditorDialog::Close, CloseColumn, dialog.close()}};
    for (const auto &price : prices) {
        // Unchanged prices keep their original cell text rather than the dialog's rounded value.
        if (dialog.isChanged(price.field))
            item->setText(price.column, priceText(price.value));
    }
    if (dialog.isChanged(DataEditorDialog::Volume))
        item->setText(VolumeColumn, QString::number(dialog.volume()));
}

} // namespace QVBexorView
