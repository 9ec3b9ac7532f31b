// VMatrix: the tool library's small dense matrix over int or float.
//
// Element (i, j) lies in row i and column j, both counted from 0. The matrix
// owns its rows: copies are deep. Element access, elementwise sums and
// differences, the matrix product and the product with a scalar; mult() and
// scale() write a product back into an existing matrix, which may be one of
// the operands. The wire-frame model keeps its vertices and edges in it.
//
// A broken precondition (an index outside the matrix, operands of different
// shapes) is a programming error: VTOOLS_ASSERT writes the file, the line and
// the condition and aborts. Indexes below 0 are refused as well as those past
// the last row or column. Integer arithmetic wraps at 32 bits, as the machine
// does, without relying on undefined signed overflow.
#pragma once

#include "VTools/Assert.h"

#include <iostream>
#include <type_traits>
#include <utility>

namespace VTools {
namespace MatrixDetail {

// Sum and product that wrap for integer elements instead of overflowing.
template<typename T>
T add(const T &a, const T &b)
{
    if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
    } else {
        return a + b;
    }
}

template<typename T>
T subtract(const T &a, const T &b)
{
    if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
    } else {
        return a - b;
    }
}

template<typename T>
T multiply(const T &a, const T &b)
{
    if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(a) * static_cast<U>(b));
    } else {
        return a * b;
    }
}

} // namespace MatrixDetail
} // namespace VTools

template<typename T>
class VMatrix
{
public:
    // n rows and m columns, every element equal to `value`. A negative count
    // gives no rows or no columns.
    VMatrix(int n, int m, T value)
    {
        allocate(n, m);
        for (int i = 0; i < m_nN; ++i)
            for (int j = 0; j < m_nM; ++j)
                m_ppRows[i][j] = value;
    }

    // n rows and m columns read row after row: element (i, j) = data[i*m + j].
    VMatrix(T *data, const int &n, const int &m)
    {
        allocate(n, m);
        init(data, m_nN, m_nM);
    }

    VMatrix(const VMatrix &matrM)
    {
        allocate(matrM.m_nN, matrM.m_nM);
        copyElements(matrM);
    }

    // Builds the copy before it lets the old rows go, so assigning a matrix
    // to itself keeps its elements.
    VMatrix &operator=(const VMatrix &matrM)
    {
        VMatrix copy(matrM);
        swap(copy);
        return *this;
    }

    virtual ~VMatrix() { release(); }

    // Writes data[i*m + j] into element (i, j) for i < n and j < m, within
    // this matrix's own rows and columns. Returns 0.
    virtual int init(T *data, const int &n, const int &m)
    {
        if (n < 1 || !data)
            return 0;
        for (int i = 0; i < n && i < m_nN; ++i)
            for (int j = 0; j < m && j < m_nM; ++j)
                m_ppRows[i][j] = data[i * m + j];
        return 0;
    }

    // Stores `value` at (i, j) and returns it. A position outside the matrix
    // is not checked by an assertion: nothing is stored there.
    virtual T setElement(const int &i, const int &j, T value)
    {
        if (i >= 0 && j >= 0 && i < m_nN && j < m_nM)
            m_ppRows[i][j] = value;
        return value;
    }

    virtual T getElement(const int &i, const int &j) const { return (*this)(i, j); }

    virtual const int &maxI() const { return m_nN; }
    virtual const int &maxJ() const { return m_nM; }

    // An empty line, then each row on a line of its own: every element right
    // aligned in a field of `width` characters (a small number, not a digit
    // character) and followed by one blank. Floats are written as doubles.
    virtual void print(const char &width) const
    {
        std::cout << std::endl;
        for (int i = 0; i < m_nN; ++i) {
            for (int j = 0; j < m_nM; ++j) {
                std::cout.fill(' ');
                std::cout.width(width);
                if constexpr (std::is_floating_point_v<T>)
                    std::cout << static_cast<double>(m_ppRows[i][j]);
                else
                    std::cout << m_ppRows[i][j];
                std::cout << ' ';
            }
            std::cout << std::endl;
        }
    }

    virtual int nrows() const { return maxI(); }
    virtual int ncols() const { return maxJ(); }

    virtual VMatrix &operator+=(const VMatrix &matrM)
    {
        VTOOLS_ASSERT(!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM)));
        for (int i = 0; i < m_nN; ++i)
            for (int j = 0; j < m_nM; ++j)
                m_ppRows[i][j] = VTools::MatrixDetail::add(m_ppRows[i][j], matrM.m_ppRows[i][j]);
        return *this;
    }

    virtual VMatrix operator+(const VMatrix &matrM) const
    {
        VTOOLS_ASSERT(!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM)));
        VMatrix sum(*this);
        sum += matrM;
        return sum;
    }

    virtual VMatrix &operator-=(const VMatrix &matrM)
    {
        VTOOLS_ASSERT(!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM)));
        for (int i = 0; i < m_nN; ++i)
            for (int j = 0; j < m_nM; ++j)
                m_ppRows[i][j] =
                    VTools::MatrixDetail::subtract(m_ppRows[i][j], matrM.m_ppRows[i][j]);
        return *this;
    }

    virtual VMatrix operator-(const VMatrix &matrM) const
    {
        VTOOLS_ASSERT(!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM)));
        VMatrix difference(*this);
        difference -= matrM;
        return difference;
    }

    // The matrix product: m_nN rows and matrM's m_nM columns, each element
    // summed over k from 0 upward. The inner dimensions must agree.
    virtual VMatrix operator*(const VMatrix &matrM) const
    {
        VTOOLS_ASSERT(m_nM == matrM.m_nN);
        VMatrix product(m_nN, matrM.m_nM, T());
        for (int i = 0; i < m_nN; ++i) {
            for (int j = 0; j < matrM.m_nM; ++j) {
                T sum = T();
                for (int k = 0; k < matrM.m_nN; ++k)
                    sum = VTools::MatrixDetail::add(
                        sum, VTools::MatrixDetail::multiply(m_ppRows[i][k], matrM.m_ppRows[k][j]));
                product.m_ppRows[i][j] = sum;
            }
        }
        return product;
    }

    virtual VMatrix operator*(const T &f) const
    {
        VMatrix product(*this);
        for (int i = 0; i < m_nN; ++i)
            for (int j = 0; j < m_nM; ++j)
                product.m_ppRows[i][j] = VTools::MatrixDetail::multiply(m_ppRows[i][j], f);
        return product;
    }

    // The element itself, writable although the matrix is const.
    virtual T &operator()(const int &i, const int &j) const
    {
        VTOOLS_ASSERT(!((i >= m_nN) || (j >= m_nM)));
        VTOOLS_ASSERT(!((i < 0) || (j < 0)));
        return m_ppRows[i][j];
    }

private:
    void allocate(int n, int m)
    {
        m_nN = n > 0 ? n : 0;
        m_nM = m > 0 ? m : 0;
        m_ppRows = new T *[m_nN];
        for (int i = 0; i < m_nN; ++i)
            m_ppRows[i] = new T[m_nM]();
    }

    void copyElements(const VMatrix &matrM)
    {
        for (int i = 0; i < m_nN; ++i)
            for (int j = 0; j < m_nM; ++j)
                m_ppRows[i][j] = matrM.m_ppRows[i][j];
    }

    void release()
    {
        for (int i = 0; i < m_nN; ++i)
            delete[] m_ppRows[i];
        delete[] m_ppRows;
        m_ppRows = nullptr;
    }

    void swap(VMatrix &matrM)
    {
        std::swap(m_nN, matrM.m_nN);
        std::swap(m_nM, matrM.m_nM);
        std::swap(m_ppRows, matrM.m_ppRows);
    }

    int m_nN = 0;
    int m_nM = 0;
    T **m_ppRows = nullptr;
};

// result = a * b. The product is formed first and then copied element by
// element, so `result` may be `a` or `b` itself; it must have the product's
// shape.
template<typename T>
void mult(const VMatrix<T> &a, const VMatrix<T> &b, VMatrix<T> &result)
{
    const VMatrix<T> product = a * b;
    VTOOLS_ASSERT(result.nrows() == product.nrows() && result.ncols() == product.ncols());
    for (int i = 0; i < result.nrows(); ++i)
        for (int j = 0; j < result.ncols(); ++j)
            result(i, j) = product(i, j);
}

// m = m * f, every element multiplied by the factor.
template<typename T, typename F>
void scale(VMatrix<T> &m, const F &f)
{
    const VMatrix<T> product = m * static_cast<T>(f);
    for (int i = 0; i < m.nrows(); ++i)
        for (int j = 0; j < m.ncols(); ++j)
            m(i, j) = product(i, j);
}
