// VTools::Math: the tool library's own single-precision functions.
//
// The elementary functions are power series and Newton iterations that stop
// when two successive partial sums differ by no more than one process-wide
// precision (1e-10 from start-up). That precision lies far below
// float resolution, so in practice a series stops when its float sum no longer
// changes. Sine and cosine are also kept in tables per whole degree, filled
// when the program starts by the library's own Math object.
//
// Where the plain series or iteration would never end, we bound it:
// - an argument outside a function's domain (sqrt and ln of a negative
//   number, factorialf of a value that is not a whole number >= 0) returns
//   NaN at once;
// - a series that leaves the float range (an argument outside its range of
//   convergence) returns NaN;
// - a square root whose Newton steps settle into a cycle of two neighbouring
//   floats stops there, and any series or iteration stops after MaxSteps
//   steps, returning the value it has reached.
//
// All state is class-wide and unlocked: setPrecision() changes it for every
// caller.
#pragma once

namespace VTools {

class Math
{
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float PIH = 1.5707964f;
    static constexpr float EXP = 2.7182817f;
    // The most steps one series or iteration may take.
    static constexpr int MaxSteps = 1000000;

    // The first construction sets the precision and fills the degree tables;
    // later ones only count themselves.
    explicit Math(const float &precision);
    virtual ~Math();

    static void setPrecision(const float &p);
    static float precision() { return sm_fPrecision; }
    // The number of Math objects built so far.
    static int counter() { return sm_nCounter; }
    // Fills the sine and cosine tables from the series.
    static void lutInit();

    static float sinRad(const float &x);
    static float cosRad(const float &x);
    static float secRad(const float &x);
    // Converges for |x| <= 1.
    static float atanRad(const float &x);
    // The principal value pi/2 - arctan x; converges for |x| <= 1.
    static float acotRad(const float &x);
    // Converges for |x| up to about 0.7071.
    static float acosRad(const float &x);
    // Converges for 0 < x <= 2.
    static float ln(const float &x);
    static float exp(const float &x);
    // The binomial series of x^y; converges for 0 < x < 2, and for any x > 0
    // when y is a whole number >= 0.
    static float pow(const float &x, const float &y);
    static float sqrt(const float &a);

    // Degrees to radians.
    static float rad(const int &d);
    // Table look-ups; any whole degree, negative ones included.
    static const float &sin(const int &d);
    static const float &cos(const int &d);
    static float tan(const int &d);

    static float abs(const float &x);
    // x multiplied by itself n times; 1 for any n < 1.
    static float powInt(const float &x, const int &n);
    // n! in unsigned 32-bit arithmetic, wrapping on overflow.
    static unsigned int factorial(const unsigned long &n);
    // x! in float for a whole x >= 0; NaN otherwise.
    static float factorialf(const float &x);
    // Equal arguments give the second.
    static float maximum(const float &a, const float &b);
    static float minimum(const float &a, const float &b);
    // Truncates toward zero: -1.5 gives -1.
    static float floor(const float &x);
    // The rectangle rule over 50 strips, f taken at each strip's left end.
    static float integral(const float &a, const float &b, float (*f)(float));

    // In-place transforms of n complex values; n must be a power of two, else
    // nothing changes and the result is false. fft carries the 1/n factor, so
    // ifft(fft(x)) gives x back.
    static bool fft(const int &n, float *re, float *im);
    static bool ifft(const int &n, float *re, float *im);

private:
    template<typename NextTerm>
    static float series(float sum, float previous, NextTerm nextTerm);
    static bool transform(int n, float *re, float *im, bool inverse);
    static int degreeIndex(int d);

    static float sm_fPrecision;
    static int sm_nCounter;
    static float sm_fSin[360];
    static float sm_fCos[360];
};

} // namespace VTools
