// QVBexorView::BayAndSale: one simulated trade, the bar indices of the
// purchase and of the sale. A list of them is what an indicator's
// simulation returns.
#pragma once

#include <QMetaType>

namespace QVBexorView {

class BayAndSale
{
public:
    BayAndSale(int bay = -1, int sale = -1)
        : m_nBay(bay)
        , m_nSale(sale)
    {
    }

    int bay() const { return m_nBay; }
    int sale() const { return m_nSale; }
    void setBay(int bay) { m_nBay = bay; }
    void setSale(int sale) { m_nSale = sale; }

private:
    int m_nBay;
    int m_nSale;
};

} // namespace QVBexorView

Q_DECLARE_METATYPE(QVBexorView::BayAndSale)
