// VTools::Math: the tool library's own single-precision functions.
//
// The elementary functions are power series and Newton iterations. They take
// and return floats but work in double precision, so that the rounding of
// many terms does not show in the float result. A series stops when two
// successive partial sums differ by no more than one process-wide precision.
// A precision finer than float resolution near 1 (1.2e-7), as the start-up
// 1e-10 is, asks for the float nearest the true value: the double sums then
// run until a term no longer changes them. Sine and cosine are also kept in
// tables per whole degree, filled when the program starts by the library's
// own Math object.
//
// Each series is applied where it converges fast: sine and cosine reduce
// their argument to a quarter period around zero first; exp of a negative
// argument is 1 / exp of its size, because the alternating series would
// cancel away its own digits; ln splits off the power of two and sums the
// series of 2 artanh((m - 1) / (m + 1)) for the remaining factor m near 1.
// The terms follow from one another by recurrence (exp: t(k) = t(k-1) x / k)
// instead of from powers and factorials formed apart, which overflow long
// before their quotient does.
//
// Where the plain series or iteration would never end, we bound it:
// - an argument outside a function's domain (sqrt and ln of a negative
//   number, factorialf of a value that is not a whole number >= 0) returns
//   NaN at once;
// - a series that diverges (an argument outside its range of convergence),
//   and a result beyond the float range, return NaN;
// - a square root whose Newton steps settle into a cycle of two neighbouring
//   values stops there, and any series or iteration stops after MaxSteps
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

    // Any finite x. Beyond |x| = 1e9 the argument is reduced by pi/2 held
    // in one double only, which gives the sine of a nearby argument; a float
    // that large is itself 64 or more away from its neighbours.
    static float sinRad(const float &x);
    static float cosRad(const float &x);
    static float secRad(const float &x);
    // Converges for |x| <= 1.
    static float atanRad(const float &x);
    // The principal value pi/2 - arctan x; converges for |x| <= 1.
    static float acotRad(const float &x);
    // Converges for |x| up to about 0.7071.
    static float acosRad(const float &x);
    // Any finite x > 0.
    static float ln(const float &x);
    // NaN above about 88.7, where e^x leaves the float range.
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
    static bool transform(int n, float *re, float *im, bool inverse);
    static int degreeIndex(int d);

    static float sm_fPrecision;
    static int sm_nCounter;
    static float sm_fSin[360];
    static float sm_fCos[360];
};

} // namespace VTools
