/*
 * Turns a text table of alternative unit spellings into a list of rows, each with its category,
 * the catalogue's unit name, its exact symbols and its aliases. BuiltinSpellings is the only entry
 * point; on first use it runs ParseTable, which walks the table line by line, uses Trim to strip
 * blanks, and uses Items to split each comma-separated field. A bracketed header sets the category
 * for the rows that follow it. A header of the form "[B] as [A]" copies every row already parsed
 * for A under the name B. The result is parsed once and shared by all callers as a read-only
 * vector in table order.
 */
#include "symbols.h"

#include <string_view>

namespace {

// One line per unit that has other spellings: "unit | symbols | aliases", items separated by
// ", ". Symbols are matched exactly, so "MW" and "mW" stay apart; aliases are matched like
// names, with the ASCII letters folded. Plurals of plain names are made by the resolver and
// are listed here only where they are irregular. Squares, cubes and quotients ("km²",
// "ft^3", "kg/m³", "mi/h") are put together from the parts, so they are listed only where
// the catalogue's name does not follow from its parts ("kph", "Btu/h", "mpg"). A category
// written "[B] as [A]" spells its units as A does.
constexpr std::string_view kTable = R"table(
[Length]
kilometer | km | kilometre, kilometres
hectometer | hm |
dekameter | dam | decameter
meter | m | metre, metres
decimeter | dm | decimetre
centimeter | cm | centimetre, centimetres
millimeter | mm | millimetre, millimetres
micrometer | µm, μm, um | micron, microns, micrometre
nanometer | nm | nanometre
angstrom | Å | ångström, angstroms
fermi | fm | femtometer
mile | mi | statute mile, statute miles
furlong | fur |
chain (Gunter's) | ch | chain, chains
rod | rd |
fathom | ftm |
yard | yd | yds
foot | ft, ′ | feet
link | li |
inch | in, ″ | inches
hand | hh |
mil | | thou
megaparsec | Mpc |
kiloparsec | kpc |
parsec | pc |
light year | ly | light-year, light-years, lightyear
astronomical unit | au, AU |
league | lea |
nautical mile | nmi, NM | nautical miles
point | pt |

[Area]
hectare | ha | hectares
are | a | ares
barn | b | barns
township | twp |
acre | ac | acres
circular mil | cmil | circular mils

[Volume]
liter | L, l, ℓ | litre, litres
hectoliter | hL, hl | hectolitre
dekaliter | daL, dal | decaliter, dekalitre
deciliter | dL, dl | decilitre
centiliter | cL, cl | centilitre
milliliter | mL, ml | millilitre, millilitres
microliter | µL, μL, uL, µl | microlitre
drop | gtt |
barrel | bbl |
barrel (oil) | bbl (oil) | oil barrel, oil barrels
gallon | gal | US gallon, US gallons
gallon (UK) | imp gal | imperial gallon, imperial gallons
quart | qt | US quart
quart (UK) | imp qt | imperial quart
pint | pt | US pint, US pints
pint (UK) | imp pt | imperial pint, imperial pints
ounce | fl oz, oz | fluid ounce, fluid ounces
ounce (UK) | imp fl oz | imperial fluid ounce
tablespoon | tbsp, Tbsp |
tablespoon (UK) | imp tbsp |
dessertspoon | dsp |
teaspoon | tsp |
gill | gi |
hogshead | hhd |
acre-foot | ac-ft, ac ft | acre-feet, acre foot, acre feet
acre-inch | ac-in | acre inch
stere | st | steres
board foot | FBM, bd ft | board feet
cc | | ccs

[Volume - Dry]
barrel | bbl |
liter | L, l, ℓ | litre, litres
pint | pt |
quart | qt |
peck | pk |
bushel | bu |

[Time]
millennium | | millennia
century | | centuries
year | yr, y | yrs
month | mo |
week | wk | wks
day | d |
hour | h, hr | hrs
minute | min | mins
second | s, sec | secs
millisecond | ms | msec
microsecond | µs, μs, us | usec
nanosecond | ns | nsec
picosecond | ps |
femtosecond | fs |
attosecond | as |

[Speed]
kilometer/hour | km/h, kph, kmh, km/hr | kilometers per hour, kilometres per hour
kilometer/second | km/s |
meter/second | m/s, mps | meters per second, metres per second
mile/hour | mph, mi/h, mi/hr | miles per hour
foot/second | fps, ft/s |
knot | kn, kt, kts | knots
mach (at sea level) | Ma | mach
light | c | speed of light

[Mass]
quintal | q |
kilogram | kg | kilo, kilos, kilogramme
hectogram | hg |
dekagram | dag |
gram | g | gramme, grammes
decigram | dg |
centigram | cg |
milligram | mg |
microgram | µg, μg, ug, mcg |
dalton | Da, u |
pound | lb, lbs, lbm | avoirdupois pound
ounce | oz | avoirdupois ounce
dram | dr |
ton | tn | short ton, short tons
ton (long) | LT | long ton, long tons
ton (metric) | | metric ton, metric tons
hundredweight | cwt | short hundredweight
hundredweight (UK) | long cwt | long hundredweight
quarter | qr |
stone (UK) | st |
tonne | t, Mg | tonnes, metric tonne
troy pound | lb t |
troy ounce | oz t, ozt |
carat | ct |
grain | gr |
pennyweight | dwt |

[Density]
psi/1000 feet | psi/kft |
pound/gallon | ppg |

[Force]
kilonewton | kN |
newton | N |
millinewton | mN |
dyne | dyn |
kilogram force | kgf, kp | kilopond
gram force | gf |
ton force | tnf |
kip force | kipf, klbf |
pound force | lbf | pounds force
ounce force | ozf |
poundal | pdl |

[Energy]
gigajoule | GJ |
megajoule | MJ |
kilojoule | kJ |
joule | J |
millijoule | mJ |
microjoule | µJ, μJ, uJ |
nanojoule | nJ |
attojoule | aJ |
gigawatt-hour | GWh, GW·h |
megawatt-hour | MWh, MW·h |
kilowatt-hour | kWh, kW·h, kW h | kilowatt hour, kilowatt hours
watt-hour | Wh, W·h |
watt-second | Ws, W·s |
horsepower-hour | hph, hp·h |
kilocalorie (international table) | kcal | kilocalorie, kilocalories
kilocalorie (thermochemical) | kcal (th) |
calorie (international table) | cal | calorie, calories
calorie (thermochemical) | cal (th) |
calorie (nutritional) | Cal | food calorie
BTU (international table) | Btu, BTU | British thermal unit, British thermal units
BTU (thermochemical) | Btu (th) |
MBTU | MMBtu |
gigaton | Gt |
megaton | Mt |
kiloton | kt |
newton-meter | N·m, N m, Nm |
foot-pound | ft·lbf, ft-lbf, ft·lb, ft-lb, ft lb |
inch-pound | in·lbf, in-lbf, in-lb |
pound force-foot | lbf·ft, lbf-ft |
therm | thm |
megaelectron volt | MeV |
kiloelectron volt | keV |
electron volt | eV | electronvolt, electronvolts

[Power]
megawatt | MW |
kilowatt | kW |
watt | W |
milliwatt | mW |
horsepower | hp | horsepowers
horsepower (boiler) | hp (boiler) | boiler horsepower
pferdestärke (ps) | PS | metric horsepower, pferdestarke
BTU/hour (international table) | Btu/h, BTU/h, Btu/hr, BTU/hr |
BTU/minute (international table) | Btu/min, BTU/min |
BTU/second (international table) | Btu/s, BTU/s |
ton (refrigeration) | TR, RT | refrigeration ton
kilocalorie/hour (international table) | kcal/h |
calorie/second (international table) | cal/s |

[Pressure]
megapascal | MPa |
kilopascal | kPa |
hectopascal | hPa |
pascal | Pa |
bar | | bars
millibar | mbar, mb |
microbar | µbar, μbar, ubar |
atmosphere | atm |
psi | lbf/in² |
kilogram/centimeter² | kgf/cm², at |
pound/foot² | psf |
kip/inch² | ksi |
torr | Torr |
centimeter mercury (0°C) | cmHg |
millimeter mercury (0°C) | mmHg |
micron mercury (0°C) | µmHg, μmHg |
centimeter water (4°C) | cmH2O, cmH₂O |
millimeter water (4°C) | mmH2O, mmH₂O |
inch mercury (32°F) | inHg |
inch water (60°F) | inH2O, inH₂O |
foot water (60°F) | ftH2O, ftH₂O |

[Flow]
gallon/minute | gpm, GPM |
gallon/hour | gph |
gallon/day | gpd |
barrel (oil)/day | bbl/d, bpd |
foot³/minute | cfm, CFM |
foot³/second | cfs |
liter/minute | lpm, L/min |
liter/second | lps, L/s |

[Temperature]
Celsius | °C, ℃, C, degC, deg C | centigrade, degree Celsius, degrees Celsius
Fahrenheit | °F, ℉, F, degF, deg F | degree Fahrenheit, degrees Fahrenheit
Kelvin | K | kelvins
Rankine | °R, R, degR, deg R | degree Rankine, degrees Rankine
Réaumur | °Ré, °Re | Reaumur, degree Réaumur, degrees Réaumur

[Temperature Interval] as [Temperature]

[Thermal Expansion]
length/length/Celsius | 1/°C, /°C |
length/length/Fahrenheit | 1/°F, /°F |
length/length/Kelvin | 1/K, /K |
length/length/Rankine | 1/°R, /°R |

[Acceleration]
gravitational | gn, g0, g₀ | standard gravity, g-force
galileo | Gal |

[Angle]
degree | °, deg | degs
sign | | signs
radian | rad | rads
grad | gon | gradian, gradians, grads
minute | arcmin, ′ | arc minute, arc minutes, arcminute, arcminutes
second | arcsec, ″ | arc second, arc seconds, arcsecond, arcseconds
revolution | rev | revs
turn | tr |
sine | sin |
cosine | cos |
tangent | tan |

[Angular Velocity]
revolution/minute | rpm, RPM, r/min | revolutions per minute
revolution/second | rps, r/s | revolutions per second
revolution/hour | rph |

[Luminance]
stilb | sb |
candela/meter² | cd/m² |
candela/centimeter² | cd/cm² |
candela/foot² | cd/ft² |
nit | nt |
foot-lambert | fL, ftL |
apostilb | asb |

[Illumination]
foot-candle | fc, ftc |
lux | lx |
nox | nx |
phot | ph |
lumen/meter² | lm/m² |
lumen/centimeter² | lm/cm² |
lumen/foot² | lm/ft² |

[Numbers]
binary | bin | base 2, base2
octal | oct | base 8, base8
decimal | dec | base 10
hexadecimal | hex | base 16, base16
Roman numeral | | roman, roman numerals

[Fractions]
fraction | |
mixed number | | mixed, mixed numbers
decimal number | | decimal, decimal numbers

[Data Storage]
bit | b | bits
byte | B | bytes
octet | o | octets
kilobit | Kibit, Kib |
kilobyte | KiB, KB |
kilobyte (10^3 bytes) | kB |
megabit | Mibit |
megabyte | MiB |
megabyte (10^6 bytes) | MB |
gigabit | Gibit |
gigabyte | GiB |
gigabyte (10^9 bytes) | GB |
terabit | Tibit |
terabyte | TiB |
terabyte (10^12 bytes) | TB |
petabit | Pibit |
petabyte | PiB |
petabyte (10^15 bytes) | PB |
exabit | Eibit |
exabyte | EiB |
exabyte (10^18 bytes) | EB |

[Data Transfer]
bit/second | bit/s, b/s, bps |
byte/second | B/s, Bps |
kilobit/second | kbit/s, kb/s, kbps, Kbps |
kilobyte/second | kB/s, KB/s, kBps |
megabit/second | Mbit/s, Mb/s, Mbps |
megabyte/second | MB/s, MBps |
gigabit/second | Gbit/s, Gb/s, Gbps |
gigabyte/second | GB/s, GBps |
megabit/minute | Mbit/min, Mb/min |
megabyte/minute | MB/min |
gigabit/minute | Gbit/min, Gb/min |
gigabyte/minute | GB/min |
baud | Bd |
character/second | cps |

[Dynamic Viscosity]
newton-second/meter² | N·s/m², N s/m² |
millinewton-second/meter² | mN·s/m² |
poise | P |
centipoise | cP, cp |
pascal-second | Pa·s, Pa s, Pas |

[Kinematic Viscosity]
stoke | St | stokes
centistoke | cSt | centistokes

[Conductance]
mho | ℧ | mhos
megasiemens | MS |
kilosiemens | kS |
siemens | S |
millisiemens | mS |
microsiemens | µS, μS, uS |

[Capacitance]
abfarad | abF |
farad | F | farads
statfarad | statF |

[Charge]
abcoulomb | abC |
coulomb | C | coulombs
statcoulomb | statC |
franklin | Fr |
ampere-hour | Ah, A·h | amp hour, amp hours, ampere hour, ampere hours
ampere-minute | A·min |
ampere-second | A·s |
faraday | Fd |

[Thermal Conductivity]
BTU/hour-foot-°F | Btu/(h·ft·°F), Btu/h·ft·°F |
calorie/second-centimeter-°C | cal/(s·cm·°C) |
kilowatt/meter-K | kW/(m·K), kW/m·K |
watt/meter-K | W/(m·K), W/m·K, W/mK |
watt/centimeter-°C | W/(cm·°C) |

[Radiation - Activity]
terabecquerel | TBq |
gigabecquerel | GBq |
megabecquerel | MBq |
kilobecquerel | kBq |
becquerel | Bq |
millibecquerel | mBq |
kilocurie | kCi |
curie | Ci |
millicurie | mCi |
microcurie | µCi, μCi, uCi |
nanocurie | nCi |
picocurie | pCi |
rutherford | Rd |
disintegrations/second | dps |
disintegrations/minute | dpm |

[Radiation - Exposure]
sievert | Sv |
roentgen | R |
rem | | rems
millirem | mrem |
millicoulomb/kilogram | mC/kg |
microcoulomb/kilogram | µC/kg, μC/kg |

[Radiation - Absorbed Dose]
millirad | mrad |
kilogray | kGy |
gray | Gy |
milligray | mGy |
microgray | µGy, μGy, uGy |

[Fuel Efficiency]
miles/gallon | mpg, MPG, mi/gal |
miles/gallon (UK) | mpg (UK), mpg UK, mpg imp |
liters/kilometer | L/km, l/km |
liters/10 kilometers | L/10 km, L/10km |
liters/100 kilometers | L/100 km, L/100km, l/100 km, l/100km |
miles/liter | mi/L |
kilometers/liter | km/L, km/l, kpl |

[Specific Heat]
BTU/pound °F | Btu/(lb·°F), Btu/lb·°F, Btu/lb°F |
calorie/gram °C | cal/(g·°C), cal/g·°C, cal/g°C |
kilojoule/kilogram °K | kJ/(kg·K), kJ/kg·K, kJ/kgK |

[Latent Heat]
BTU/pound | Btu/lb, BTU/lb |
calorie/gram | cal/g |
kilojoule/kilogram | kJ/kg |

[HVAC Efficiency]
energy efficiency ratio | EER |
coefficient of performance | COP |
kilowatt/ton | kW/ton, kW/TR |

[Hydrometer]
specific gravity (60°F/60°F) | SG | specific gravity
°API | API |

[Magnetomotive Force]
ampere turn | At, A·t | ampere turns
kiloampere turn | kAt |
milliampere turn | mAt |
abampere turn | abAt |
gilbert | Gi |

[Magnetic Field Strength]
ampere/meter | A/m |
ampere turn/meter | At/m |
kiloampere/meter | kA/m |
oersted | Oe |

[Magnetic Flux]
weber | Wb |
milliweber | mWb |
microweber | µWb, μWb |
volt second | V·s, Vs |
maxwell | Mx |
tesla meter² | T·m² |
tesla centimeter² | T·cm² |
gauss centimeter² | G·cm² |
magnetic flux quantum | Φ0, Φ₀ |

[Magnetic Flux Density]
tesla | T | teslas
weber/meter² | Wb/m² |
weber/centimeter² | Wb/cm² |
weber/inch² | Wb/in² |
maxwell/meter² | Mx/m² |
maxwell/centimeter² | Mx/cm² |
maxwell/inch² | Mx/in² |
gauss | G, Gs |
gamma | γ |
)table";

// Strips only spaces and tabs from both ends, so carriage returns or other whitespace stay in
// place. An empty or all-blank view comes back empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits a field on the two-character separator ", " and trims each item. A comma with no space
// after it stays inside its item, and so does a space with no comma, which keeps symbols such as
// "fl oz" whole. Example: " km, kph " is trimmed to "km, kph", giving "km" and then "kph".
std::vector<std::string> Items(std::string_view field) {
    std::vector<std::string> items;
    // Trimming first means a blank field yields an empty vector rather than one empty item. The
    // trim also removes a trailing space, so "a, " becomes "a," and gives the single item "a,".
    field = Trim(field);
    while (!field.empty()) {
        const std::size_t comma = field.find(", ");
        // When comma is npos, substr(0, npos) takes the whole remainder as the last item.
        items.emplace_back(Trim(field.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        // Skips the comma and its space (2 characters) so the next search starts at the next item.
        field.remove_prefix(comma + 2);
    }
    return items;
}

// Rows appear in table order, with copied categories inserted at the point of their header. A unit
// listed in two categories, such as barrel under Volume and Volume - Dry, gives two independent
// rows because each row carries its own category.
std::vector<TUnitSpelling> ParseTable() {
    std::vector<TUnitSpelling> rows;
    std::string category;
    // The raw string begins with a newline, so the first line read is empty and gets skipped.
    std::string_view rest = kTable;
    while (!rest.empty()) {
        const std::size_t eol = rest.find('\n');
        const std::string_view line = Trim(rest.substr(0, eol));
        // Without a final newline, the last line is the whole remainder and rest becomes empty,
        // which ends the loop.
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        if (line.empty()) continue;
        // Because the line is trimmed first, a header must start with '[' and end with ']' with
        // nothing else around it.
        if (line.front() == '[' && line.back() == ']') {
            const std::size_t as = line.find("] as [");
            // Without " as ", the name is everything between the brackets: "[Length]" has size 8,
            // so substr(1, 6) gives "Length". With it, "[Temperature Interval] as [Temperature]"
            // has as = 21, so substr(1, 20) gives "Temperature Interval".
            category = std::string(line.substr(1, (as == std::string_view::npos ? line.size() - 1 : as) - 1));
            // A plain header only changes the category that the following rows are filed under.
            if (as == std::string_view::npos) continue;
            // The model name lies between "] as [" (6 characters) and the closing bracket. In the
            // example, size 39 and as 21 give substr(27, 11), which is "Temperature".
            const std::string_view model = line.substr(as + 6, line.size() - as - 7);
            // The count is fixed before copying, so the appended copies are not scanned again.
            // Only a model that appears earlier in the table is found; an unknown model leaves the
            // new category with no rows.
            const std::size_t n = rows.size();
            for (std::size_t i = 0; i < n; ++i)
                if (rows[i].category == model) {
                    // The copy keeps the model's unit name, symbols and aliases; only the category
                    // changes.
                    rows.push_back(rows[i]);
                    rows.back().category = category;
                }
            continue;
        }
        // Fields are separated by " |" with a space before the bar. For "kilometer | km |
        // kilometre, kilometres", bar1 is 9.
        const std::size_t bar1 = line.find(" |");
        // The search starts just past the first separator, so here bar2 is 14. In "mil | | thou",
        // bar1 is 3 and bar2 is 5, which gives an empty symbol field and no symbols.
        const std::size_t bar2 = line.find(" |", bar1 + 2);
        TUnitSpelling row;
        row.category = category;
        row.unit = std::string(Trim(line.substr(0, bar1)));
        // The symbol field starts after the first bar and stops before the second. In the
        // kilometer example that is substr(11, 3), which is " km" and becomes "km". If there is no
        // second bar, the field runs to the end of the line.
        row.symbols = Items(line.substr(bar1 + 2, bar2 == std::string_view::npos ? bar2 : bar2 - bar1 - 2));
        // A line ending in "|", such as "hectometer | hm |", leaves an empty remainder, so the
        // aliases vector stays empty. A line with a single bar also gets no aliases.
        if (bar2 != std::string_view::npos) row.aliases = Items(line.substr(bar2 + 2));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

// Returns the same vector on every call. The reference stays valid for the rest of the program,
// and callers read it but cannot change it.
const std::vector<TUnitSpelling>& BuiltinSpellings() {
    // A function-local static is built on the first call only, and C++ makes that first
    // initialisation safe when several threads call at once. Later calls skip parsing entirely.
    static const std::vector<TUnitSpelling> rows = ParseTable();
    return rows;
}
