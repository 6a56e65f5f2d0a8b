// Time and motion: "Time", "Speed", "Acceleration", "Angle", "Angular Velocity".
#include "builders.h"

using namespace prefix;

namespace {

// Constants that the catalogue has always held as one 80-bit value each.
constexpr Extended DegToRad = Pi / 180;
// A grad is 10/9 of a degree, since a full circle is 400 grads against 360 degrees; BuildAngle and
// BuildAngularVelocity both take their radian factor from DegToRad.
constexpr Extended DegToGrad = 10.0L / 9.0L;

} // namespace

// Each factor is how many of the unit make one day, the base of the category: a factor of 24 means
// 1 day = 24 hours.
void BuildTime(TCategoryWriter& u) {
    // Y is years per day and T is seconds per day, 24·60·60 = 86400.
    const Extended Y = 1.0L / 365;
    const Extended T = ((1.0L * 24) * 60) * 60;
    // A millennium is 1000 years, so one day is Y/1000 = 1/365000 millennium.
    u.Unit("millennium", Y / 1000, "", "millennia");
    u.Unit("century", Y / 100, "", "centuries");
    u.Unit("decade", Y / 10);
    u.Unit("leap year", 1.0L / 366);
    u.Unit("year", Y, "yr, y", "yrs");
    u.Unit("sidereal year", 1 / 365.25636L);
    u.Unit("tropical year", 1 / 365.2422L);
    // The month here is always 30 days, and the fortnight below is 14 days.
    u.Unit("month", 1.0L / 30, "mo");
    u.Unit("fortnight", (1.0L / 7) / 2);
    u.Unit("week", 1.0L / 7, "wk", "wks");
    u.Unit("day", 1, "d");
    u.Unit("hour", 1.0L * 24, "h, hr", "hrs");
    u.Unit("minute", (1.0L * 24) * 60, "min", "mins");
    u.Unit("second", T, "s, sec", "secs");
    // The factors below second are T divided by the prefix constants of the prefix namespace, one
    // step per prefix.
    u.Unit("millisecond", T / P_3, "ms", "msec");
    u.Unit("microsecond", T / P_6, "µs, μs, us", "usec");
    u.Unit("nanosecond", T / P_9, "ns", "nsec");
    u.Unit("picosecond", T / P_12, "ps");
    u.Unit("femtosecond", T / P_15, "fs");
    u.Unit("attosecond", T / P_18, "as");
}

// The base is the meter/second: each factor is distance units per meter times time units per
// second.
void BuildSpeed(TCategoryWriter& u) {
    const Extended PerHour = (1.0L * 60) * 60;
    const Extended PerMinute = 1.0L * 60;
    const Extended PerSecond = 1;
    const Extended Km = 1 / P3;
    const Extended Cm = 1 / P_2;
    // Miles per meter, from 3.28083989501 feet per meter over 5280 feet per mile; 1 m/s then gives
    // 3600·Mile ≈ 2.2369 mph.
    const Extended Mile = 3.28083989501L / 5280;
    const Extended Yard = 3.28083989501L / 3;
    const Extended Foot = 3.28083989501L;
    u.Unit("kilometer/hour", Km * PerHour, "km/h, kph, kmh, km/hr, kmph",
           "kilometers per hour, kilometres per hour");
    u.Unit("kilometer/minute", Km * PerMinute);
    u.Unit("kilometer/second", Km * PerSecond, "km/s");
    u.Unit("meter/hour", 1 * PerHour);
    u.Unit("meter/minute", 1 * PerMinute);
    u.Unit("meter/second", 1 * PerSecond, "m/s, mps", "meters per second, metres per second");
    u.Unit("centimeter/hour", Cm * PerHour);
    u.Unit("centimeter/minute", Cm * PerMinute);
    u.Unit("centimeter/second", Cm * PerSecond);
    u.Unit("mile/hour", Mile * PerHour, "mph, mi/h, mi/hr", "miles per hour");
    u.Unit("mile/minute", Mile * PerMinute);
    u.Unit("mile/second", Mile * PerSecond);
    u.Unit("yard/hour", Yard * PerHour);
    u.Unit("yard/minute", Yard * PerMinute);
    u.Unit("yard/second", Yard * PerSecond);
    u.Unit("foot/hour", Foot * PerHour);
    u.Unit("foot/minute", Foot * PerMinute);
    u.Unit("foot/second", Foot * PerSecond, "fps, ft/s");
    // 1852 meters to the nautical mile: 1 m/s = 3600/1852 ≈ 1.9438 knots.
    u.Unit("knot", (1 * PerHour) / 1852, "kn, kt, kts", "knots");
    // This Mach is 660 mph, so it is the mile/hour factor divided by 660.
    u.Unit("mach (SI standard)", (Mile * PerHour) / 660);
    u.Unit("mach (at sea level)", 1 / 331.46L, "Ma", "mach");
    u.Abbreviated("light", "c", 1 / 299792458.0L, "c", "speed of light");
}

void BuildAcceleration(TCategoryWriter& u) {
    // N is inches per meter; the inch, foot, yard and mile factors below divide it down by 12, 3
    // and 5280.
    const Extended N = 1 / 0.0254L;
    u.Abbreviated("meter/second²", "m/s²", 1);
    u.Abbreviated("centimeter/second²", "cm/s²", 1 / P_2);
    u.Abbreviated("gravitational", "g", 1 / 9.80665L, "gn, g0, g₀", "standard gravity, g-force");
    u.Abbreviated("freefall", "g", 1 / 9.80665L);
    u.Abbreviated("galileo", "gal", 1 / P_2, "Gal");
    u.Abbreviated("mile/second²", "mile/sec²", (N / 12) / 5280);
    u.Abbreviated("yard/second²", "yard/sec²", (N / 12) / 3);
    u.Abbreviated("foot/second²", "ft/sec²", N / 12);
    u.Abbreviated("inch/second²", "in/sec²", N);
}

// The base is the degree: a factor is how many of the unit make one degree.
void BuildAngle(TCategoryWriter& u) {
    // Linear units per degree; the trigonometric readings are negative codes.
    const Extended V = 1 / (1.0L * 360);
    u.Unit("degree", 1, "°, deg", "degs");
    u.Unit("sign", 1.0L / 30, "", "signs");
    u.Unit("radian", DegToRad, "rad", "rads");
    u.Unit("grad", DegToGrad, "gon", "gradian, gradians, grads");
    // A degree holds 60 arc minutes, and 3600 arc seconds on the next line.
    u.Unit("minute", 60, "arcmin, ′", "arc minute, arc minutes, arcminute, arcminutes");
    u.Unit("second", 60.0L * 60, "arcsec, ″", "arc second, arc seconds, arcsecond, arcseconds");
    // V is circles per degree; the mil takes 6400 to the circle, so a degree is 6400/360 ≈ 17.78
    // mils.
    u.Unit("mil", V * 6400);
    u.Unit("revolution", V, "rev", "revs");
    u.Unit("circle", V);
    u.Unit("turn", V, "tr");
    // A quadrant is a quarter circle, 90 degrees: V·4 = 1/90.
    u.Unit("quadrant", V * 4);
    u.Unit("right angle", V * 4);
    u.Unit("sextant", V * 6);
    u.Unit("octant", V * 8);
    u.Unit("point", V * 32);
    u.Unit("percent grade", -1);
    u.Unit("sine", -2, "sin");
    u.Unit("cosine", -3, "cos");
    u.Unit("tangent", -4, "tan");
}

// The base is the degree/second, and the lambdas scale a per-second factor up to per minute, hour
// or day: for example, degree/day is 60·60·24 = 86400.
void BuildAngularVelocity(TCategoryWriter& u) {
    auto perMinute = [](Extended s) { return s * 60; };
    auto perHour = [](Extended s) { return (s * 60) * 60; };
    auto perDay = [](Extended s) { return ((s * 60) * 60) * 24; };
    const Extended Degree = 1;
    const Extended Radian = DegToRad;
    // A revolution is 360 degrees, so 1 degree/second = 1/360 revolution/second.
    const Extended Revolution = 1.0L / 360;
    u.Unit("degree/day", perDay(Degree));
    u.Unit("degree/hour", perHour(Degree));
    u.Unit("degree/minute", perMinute(Degree));
    u.Unit("degree/second", Degree);
    u.Unit("radian/day", perDay(Radian));
    u.Unit("radian/hour", perHour(Radian));
    u.Unit("radian/minute", perMinute(Radian));
    u.Unit("radian/second", Radian);
    u.Unit("revolution/day", perDay(Revolution));
    u.Unit("revolution/hour", perHour(Revolution), "rph");
    u.Unit("revolution/minute", perMinute(Revolution), "rpm, RPM, r/min", "revolutions per minute");
    u.Unit("revolution/second", Revolution, "rps, r/s", "revolutions per second");
}
