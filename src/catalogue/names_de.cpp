// The German names of the built-in categories and units; the format is described in
// catalogue_names.h.
#include "catalogue_names.h"

// Returns the German table as one string. A line in brackets opens a section: the English category
// name, then its German name. Each following row is the English unit name, the German singular,
// the German plural, and a fourth field. That fourth field is empty on most rows; on some it holds
// extra comma-separated German words, such as Füße for foot or Kilo, Kilos for kilogram. English
// names repeat across sections (point sits under Length, Angle and Typography), so a row belongs
// to the section above it. The Currency rows spell their first field exactly as BuildCurrency's
// unit names, for example "GBP — pound sterling".
std::string_view GermanNamesTable() {
    // A raw string literal lets rows such as the floppy-disk ones keep their inch mark (") with no
    // escaping. The text opens with a newline right after the delimiter and ends with a newline
    // after the last Currency row. Blank lines separate the sections. Since a string literal has
    // static storage duration, the returned string_view stays valid for the whole run of the
    // program.
    return R"table(
[Length] Länge
kilometer | Kilometer | Kilometer |
hectometer | Hektometer | Hektometer |
dekameter | Dekameter | Dekameter |
meter | Meter | Meter |
decimeter | Dezimeter | Dezimeter |
centimeter | Zentimeter | Zentimeter |
millimeter | Millimeter | Millimeter |
micrometer | Mikrometer | Mikrometer |
nanometer | Nanometer | Nanometer |
angstrom | Ångström | Ångström |
fermi | Fermi | Fermi |
planck | Planck-Länge | Planck-Längen |
mile | Meile | Meilen |
furlong | Furlong | Furlongs |
chain (Gunter's) | Chain (Gunter) | Chains (Gunter) |
chain (engineer's) | Chain (Ingenieur) | Chains (Ingenieur) |
rod | Rod | Rods |
perch | Perch | Perches |
pole | Pole | Poles |
fathom | Faden | Faden |
yard | Yard | Yards |
foot | Fuß | Fuß | Füße
link | Link | Links |
inch | Zoll | Zoll | Zölle
hand | Hand | Hand |
mil | Mil | Mil |
megaparsec | Megaparsec | Megaparsec |
kiloparsec | Kiloparsec | Kiloparsec |
parsec | Parsec | Parsec |
light year | Lichtjahr | Lichtjahre |
astronomical unit | Astronomische Einheit | Astronomische Einheiten |
league | League | Leagues |
nautical mile | Seemeile | Seemeilen |
arpent | Arpent | Arpents |
pica | Pica | Picas |
point | Punkt | Punkte |
twip | Twip | Twips |

[Area] Fläche
kilometer² | Quadratkilometer | Quadratkilometer |
hectometer² | Quadrathektometer | Quadrathektometer |
dekameter² | Quadratdekameter | Quadratdekameter |
meter² | Quadratmeter | Quadratmeter |
decimeter² | Quadratdezimeter | Quadratdezimeter |
centimeter² | Quadratzentimeter | Quadratzentimeter |
millimeter² | Quadratmillimeter | Quadratmillimeter |
micrometer² | Quadratmikrometer | Quadratmikrometer |
nanometer² | Quadratnanometer | Quadratnanometer |
hectare | Hektar | Hektar |
are | Ar | Ar |
barn | Barn | Barn |
mile² | Quadratmeile | Quadratmeilen |
yard² | Quadratyard | Quadratyards |
foot² | Quadratfuß | Quadratfuß |
inch² | Quadratzoll | Quadratzoll |
township | Township | Townships |
section | Section | Sections |
acre | Acre | Acres |
rood | Rood | Roods |
chain² | Quadratchain | Quadratchains |
rod² | Quadratrod | Quadratrods |
perch² | Quadratperch | Quadratperches |
pole² | Quadratpole | Quadratpoles |
arpent | Arpent | Arpents |
homestead | Homestead | Homesteads |
sabin | Sabin | Sabins |
circular inch | Circular Inch | Circular Inches |
circular mil | Circular Mil | Circular Mils |

[Volume] Volumen
meter³ | Kubikmeter | Kubikmeter |
decimeter³ | Kubikdezimeter | Kubikdezimeter |
centimeter³ | Kubikzentimeter | Kubikzentimeter |
millimeter³ | Kubikmillimeter | Kubikmillimeter |
micrometer³ | Kubikmikrometer | Kubikmikrometer |
hectoliter | Hektoliter | Hektoliter |
dekaliter | Dekaliter | Dekaliter |
liter | Liter | Liter |
deciliter | Deziliter | Deziliter |
centiliter | Zentiliter | Zentiliter |
milliliter | Milliliter | Milliliter |
microliter | Mikroliter | Mikroliter |
cc | cc | cc |
drop | Tropfen | Tropfen |
barrel | Barrel | Barrels |
barrel (oil) | Barrel (Öl) | Barrels (Öl) |
gallon | Gallone | Gallonen |
gallon (UK) | Gallone (brit.) | Gallonen (brit.) |
quart | Quart | Quarts |
quart (UK) | Quart (brit.) | Quarts (brit.) |
pint | Pint | Pints |
pint (UK) | Pint (brit.) | Pints (brit.) |
cup | Tasse | Tassen |
cup (UK) | Tasse (brit.) | Tassen (brit.) |
ounce | Flüssigunze | Flüssigunzen |
ounce (UK) | Flüssigunze (brit.) | Flüssigunzen (brit.) |
tablespoon | Esslöffel | Esslöffel |
tablespoon (UK) | Esslöffel (brit.) | Esslöffel (brit.) |
dessertspoon | Dessertlöffel | Dessertlöffel |
dessertspoon (UK) | Dessertlöffel (brit.) | Dessertlöffel (brit.) |
teaspoon | Teelöffel | Teelöffel |
teaspoon (UK) | Teelöffel (brit.) | Teelöffel (brit.) |
gill | Gill | Gills |
gill (UK) | Gill (brit.) | Gills (brit.) |
hogshead | Hogshead | Hogsheads |
mile³ | Kubikmeile | Kubikmeilen |
yard³ | Kubikyard | Kubikyards |
foot³ | Kubikfuß | Kubikfuß |
inch³ | Kubikzoll | Kubikzoll |
ccf | ccf | ccf |
hundred-foot³ | hundert Kubikfuß | hundert Kubikfuß |
acre-foot | Acre-Foot | Acre-Feet |
acre-inch | Acre-Inch | Acre-Inches |
dekastere | Dekaster | Dekaster |
stere | Ster | Ster |
decistere | Dezister | Dezister |
cord | Cord | Cords |
board foot | Board-Foot | Board-Feet |
tun | Tun | Tuns |

[Volume - Dry] Volumen - Trockenmaße
barrel | Barrel | Barrels |
liter | Liter | Liter |
pint | Pint | Pints |
quart | Quart | Quarts |
peck | Peck | Pecks |
bushel | Bushel | Bushels |

[Time] Zeit
millennium | Jahrtausend | Jahrtausende |
century | Jahrhundert | Jahrhunderte |
decade | Jahrzehnt | Jahrzehnte |
leap year | Schaltjahr | Schaltjahre |
year | Jahr | Jahre |
sidereal year | siderisches Jahr | siderische Jahre |
tropical year | tropisches Jahr | tropische Jahre |
month | Monat | Monate |
fortnight | vierzehn Tage | vierzehn Tage |
week | Woche | Wochen |
day | Tag | Tage |
hour | Stunde | Stunden |
minute | Minute | Minuten |
second | Sekunde | Sekunden |
millisecond | Millisekunde | Millisekunden |
microsecond | Mikrosekunde | Mikrosekunden |
nanosecond | Nanosekunde | Nanosekunden |
picosecond | Pikosekunde | Pikosekunden |
femtosecond | Femtosekunde | Femtosekunden |
attosecond | Attosekunde | Attosekunden |

[Speed] Geschwindigkeit
kilometer/hour | Kilometer/Stunde | Kilometer/Stunde | Stundenkilometer
kilometer/minute | Kilometer/Minute | Kilometer/Minute |
kilometer/second | Kilometer/Sekunde | Kilometer/Sekunde |
meter/hour | Meter/Stunde | Meter/Stunde |
meter/minute | Meter/Minute | Meter/Minute |
meter/second | Meter/Sekunde | Meter/Sekunde |
centimeter/hour | Zentimeter/Stunde | Zentimeter/Stunde |
centimeter/minute | Zentimeter/Minute | Zentimeter/Minute |
centimeter/second | Zentimeter/Sekunde | Zentimeter/Sekunde |
mile/hour | Meile/Stunde | Meilen/Stunde |
mile/minute | Meile/Minute | Meilen/Minute |
mile/second | Meile/Sekunde | Meilen/Sekunde |
yard/hour | Yard/Stunde | Yards/Stunde |
yard/minute | Yard/Minute | Yards/Minute |
yard/second | Yard/Sekunde | Yards/Sekunde |
foot/hour | Fuß/Stunde | Fuß/Stunde |
foot/minute | Fuß/Minute | Fuß/Minute |
foot/second | Fuß/Sekunde | Fuß/Sekunde |
knot | Knoten | Knoten |
mach (SI standard) | Mach (SI-Standard) | Mach (SI-Standard) |
mach (at sea level) | Mach (auf Meereshöhe) | Mach (auf Meereshöhe) |
light | Lichtgeschwindigkeit | Lichtgeschwindigkeit |

[Mass] Masse
quintal | Doppelzentner | Doppelzentner |
kilogram | Kilogramm | Kilogramm | Kilo, Kilos
hectogram | Hektogramm | Hektogramm |
dekagram | Dekagramm | Dekagramm |
gram | Gramm | Gramm |
decigram | Dezigramm | Dezigramm |
centigram | Zentigramm | Zentigramm |
milligram | Milligramm | Milligramm |
microgram | Mikrogramm | Mikrogramm |
dyne | Dyn | Dyn |
dalton | Dalton | Dalton |
kip | Kip | Kips |
pound | Pfund | Pfund |
ounce | Unze | Unzen |
dram | Dram | Drams |
poundal | Poundal | Poundals |
slug | Slug | Slugs |
slinch | Slinch | Slinches |
ton | Short Ton | Short Tons |
ton (long) | Long Ton | Long Tons |
ton (metric) | metrische Tonne | metrische Tonnen |
hundredweight | Short Hundredweight | Short Hundredweights |
hundredweight (UK) | Long Hundredweight | Long Hundredweights |
quarter | Quarter | Quarters |
quarter (UK) | Quarter (brit.) | Quarters (brit.) |
stone | Stone | Stones |
stone (UK) | Stone (brit.) | Stones (brit.) |
tonne | Tonne | Tonnen |
troy pound | Troy-Pfund | Troy-Pfund |
troy ounce | Feinunze | Feinunzen |
carat | Karat | Karat |
grain | Grain | Grains |
pennyweight | Pennyweight | Pennyweights |
scruple | Skrupel | Skrupel |

[Density] Dichte
gram/millimeter³ | Gramm/Kubikmillimeter | Gramm/Kubikmillimeter |
milligram/millimeter³ | Milligramm/Kubikmillimeter | Milligramm/Kubikmillimeter |
kilogram/centimeter³ | Kilogramm/Kubikzentimeter | Kilogramm/Kubikzentimeter |
gram/centimeter³ | Gramm/Kubikzentimeter | Gramm/Kubikzentimeter |
milligram/centimeter³ | Milligramm/Kubikzentimeter | Milligramm/Kubikzentimeter |
kilogram/meter³ | Kilogramm/Kubikmeter | Kilogramm/Kubikmeter |
gram/meter³ | Gramm/Kubikmeter | Gramm/Kubikmeter |
milligram/meter³ | Milligramm/Kubikmeter | Milligramm/Kubikmeter |
gram/liter | Gramm/Liter | Gramm/Liter |
milligram/liter | Milligramm/Liter | Milligramm/Liter |
microgram/liter | Mikrogramm/Liter | Mikrogramm/Liter |
psi/1000 feet | psi/1000 Fuß | psi/1000 Fuß |
pound/inch³ | Pfund/Kubikzoll | Pfund/Kubikzoll |
ounce/inch³ | Unze/Kubikzoll | Unzen/Kubikzoll |
pound/foot³ | Pfund/Kubikfuß | Pfund/Kubikfuß |
ounce/foot³ | Unze/Kubikfuß | Unzen/Kubikfuß |
ton/yard³ | Short Ton/Kubikyard | Short Tons/Kubikyard |
pound/gallon | Pfund/Gallone | Pfund/Gallone |
ounce/gallon | Unze/Gallone | Unzen/Gallone |

[Force] Kraft
kilonewton | Kilonewton | Kilonewton |
newton | Newton | Newton |
millinewton | Millinewton | Millinewton |
dyne | Dyn | Dyn |
joule/meter | Joule/Meter | Joule/Meter |
joule/centimeter | Joule/Zentimeter | Joule/Zentimeter |
kilogram force | Kilopond | Kilopond |
gram force | Pond | Pond |
ton (long) force | Long-Ton-Kraft | Long-Ton-Kraft |
ton force | Short-Ton-Kraft | Short-Ton-Kraft |
kip force | Kip-Kraft | Kip-Kraft |
pound force | Pfundkraft | Pfundkraft |
ounce force | Unzenkraft | Unzenkraft |
poundal | Poundal | Poundals |

[Energy] Energie
gigajoule | Gigajoule | Gigajoule |
megajoule | Megajoule | Megajoule |
kilojoule | Kilojoule | Kilojoule |
joule | Joule | Joule |
millijoule | Millijoule | Millijoule |
microjoule | Mikrojoule | Mikrojoule |
nanojoule | Nanojoule | Nanojoule |
attojoule | Attojoule | Attojoule |
erg | Erg | Erg |
gigawatt-hour | Gigawattstunde | Gigawattstunden |
megawatt-hour | Megawattstunde | Megawattstunden |
kilowatt-hour | Kilowattstunde | Kilowattstunden | Kilowatt-Stunde, Kilowatt-Stunden
watt-hour | Wattstunde | Wattstunden |
watt-second | Wattsekunde | Wattsekunden |
horsepower-hour | Horsepower-Stunde | Horsepower-Stunden |
kilocalorie (international table) | Kilokalorie (IT) | Kilokalorien (IT) |
kilocalorie (thermochemical) | Kilokalorie (thermochemisch) | Kilokalorien (thermochemisch) |
calorie (international table) | Kalorie (IT) | Kalorien (IT) |
calorie (thermochemical) | Kalorie (thermochemisch) | Kalorien (thermochemisch) |
calorie (nutritional) | Kalorie (Nahrung) | Kalorien (Nahrung) |
BTU (international table) | BTU (IT) | BTU (IT) |
BTU (thermochemical) | BTU (thermochemisch) | BTU (thermochemisch) |
MBTU | MBTU | MBTU |
ton-hour (refrigeration) | Kältetonnenstunde | Kältetonnenstunden |
gigaton | Gigatonne TNT | Gigatonnen TNT |
megaton | Megatonne TNT | Megatonnen TNT |
kiloton | Kilotonne TNT | Kilotonnen TNT |
ton (explosives) | Tonne TNT | Tonnen TNT |
newton-meter | Newtonmeter | Newtonmeter |
dyne-centimeter | Dynzentimeter | Dynzentimeter |
gram force-centimeter | Pond-Zentimeter | Pond-Zentimeter |
kilogram force-centimeter | Kilopond-Zentimeter | Kilopond-Zentimeter |
gram force-meter | Pond-Meter | Pond-Meter |
kilogram force-meter | Kilopond-Meter | Kilopond-Meter |
meter-kilopond | Meterkilopond | Meterkilopond |
pound force-foot | Pfundkraft-Fuß | Pfundkraft-Fuß |
pound force-inch | Pfundkraft-Zoll | Pfundkraft-Zoll |
ounce force-inch | Unzenkraft-Zoll | Unzenkraft-Zoll |
foot-pound | Fuß-Pfund | Fuß-Pfund |
inch-pound | Zoll-Pfund | Zoll-Pfund |
inch-ounce | Zoll-Unze | Zoll-Unzen |
poundal-foot | Poundal-Fuß | Poundal-Fuß |
therm | Therm | Therms |
megaelectron volt | Megaelektronenvolt | Megaelektronenvolt |
kiloelectron volt | Kiloelektronenvolt | Kiloelektronenvolt |
electron volt | Elektronenvolt | Elektronenvolt |

[Power] Leistung
megawatt | Megawatt | Megawatt |
kilowatt | Kilowatt | Kilowatt |
watt | Watt | Watt |
milliwatt | Milliwatt | Milliwatt |
horsepower | Horsepower | Horsepower |
horsepower (boiler) | Horsepower (Kessel) | Horsepower (Kessel) |
pferdestärke (ps) | Pferdestärke (PS) | Pferdestärke (PS) | Pferdestärke, Pferdestärken
BTU/hour (international table) | BTU/Stunde (IT) | BTU/Stunde (IT) |
BTU/minute (international table) | BTU/Minute (IT) | BTU/Minute (IT) |
BTU/second (international table) | BTU/Sekunde (IT) | BTU/Sekunde (IT) |
BTU/hour (thermochemical) | BTU/Stunde (thermochemisch) | BTU/Stunde (thermochemisch) |
BTU/minute (thermochemical) | BTU/Minute (thermochemisch) | BTU/Minute (thermochemisch) |
BTU/second (thermochemical) | BTU/Sekunde (thermochemisch) | BTU/Sekunde (thermochemisch) |
MBTU/hour | MBTU/Stunde | MBTU/Stunde |
MBH | MBH | MBH |
ton (refrigeration) | Kältetonne | Kältetonnen |
kilocalorie/hour (international table) | Kilokalorie/Stunde (IT) | Kilokalorien/Stunde (IT) |
kilocalorie/minute (international table) | Kilokalorie/Minute (IT) | Kilokalorien/Minute (IT) |
kilocalorie/second (international table) | Kilokalorie/Sekunde (IT) | Kilokalorien/Sekunde (IT) |
calorie/hour (international table) | Kalorie/Stunde (IT) | Kalorien/Stunde (IT) |
calorie/minute (international table) | Kalorie/Minute (IT) | Kalorien/Minute (IT) |
calorie/second (international table) | Kalorie/Sekunde (IT) | Kalorien/Sekunde (IT) |
kilocalorie/hour (thermochemical) | Kilokalorie/Stunde (thermochemisch) | Kilokalorien/Stunde (thermochemisch) |
kilocalorie/minute (thermochemical) | Kilokalorie/Minute (thermochemisch) | Kilokalorien/Minute (thermochemisch) |
kilocalorie/second (thermochemical) | Kilokalorie/Sekunde (thermochemisch) | Kilokalorien/Sekunde (thermochemisch) |
calorie/hour (thermochemical) | Kalorie/Stunde (thermochemisch) | Kalorien/Stunde (thermochemisch) |
calorie/minute (thermochemical) | Kalorie/Minute (thermochemisch) | Kalorien/Minute (thermochemisch) |
calorie/second (thermochemical) | Kalorie/Sekunde (thermochemisch) | Kalorien/Sekunde (thermochemisch) |
pound-foot/hour | Pfund-Fuß/Stunde | Pfund-Fuß/Stunde |
pound-foot/minute | Pfund-Fuß/Minute | Pfund-Fuß/Minute |
pound-foot/second | Pfund-Fuß/Sekunde | Pfund-Fuß/Sekunde |

[Pressure] Druck
megapascal | Megapascal | Megapascal |
kilopascal | Kilopascal | Kilopascal |
hectopascal | Hektopascal | Hektopascal |
pascal | Pascal | Pascal |
kilonewton/meter² | Kilonewton/Quadratmeter | Kilonewton/Quadratmeter |
newton/meter² | Newton/Quadratmeter | Newton/Quadratmeter |
newton/centimeter² | Newton/Quadratzentimeter | Newton/Quadratzentimeter |
newton/millimeter² | Newton/Quadratmillimeter | Newton/Quadratmillimeter |
bar | Bar | Bar |
millibar | Millibar | Millibar |
microbar | Mikrobar | Mikrobar |
atmosphere | Atmosphäre | Atmosphären |
psi | psi | psi |
dyne/centimeter² | Dyn/Quadratzentimeter | Dyn/Quadratzentimeter |
kilogram/meter² | Kilogramm/Quadratmeter | Kilogramm/Quadratmeter |
kilogram/centimeter² | Kilogramm/Quadratzentimeter | Kilogramm/Quadratzentimeter |
kilogram/millimeter² | Kilogramm/Quadratmillimeter | Kilogramm/Quadratmillimeter |
ton/foot² | Short Ton/Quadratfuß | Short Tons/Quadratfuß |
ton/inch² | Short Ton/Quadratzoll | Short Tons/Quadratzoll |
pound/foot² | Pfund/Quadratfuß | Pfund/Quadratfuß |
pound/inch² | Pfund/Quadratzoll | Pfund/Quadratzoll |
kip/inch² | Kip/Quadratzoll | Kips/Quadratzoll |
torr | Torr | Torr |
centimeter mercury (0°C) | Zentimeter Quecksilbersäule (0°C) | Zentimeter Quecksilbersäule (0°C) |
millimeter mercury (0°C) | Millimeter Quecksilbersäule (0°C) | Millimeter Quecksilbersäule (0°C) |
micron mercury (0°C) | Mikrometer Quecksilbersäule (0°C) | Mikrometer Quecksilbersäule (0°C) |
centimeter water (4°C) | Zentimeter Wassersäule (4°C) | Zentimeter Wassersäule (4°C) |
millimeter water (4°C) | Millimeter Wassersäule (4°C) | Millimeter Wassersäule (4°C) |
inch mercury (32°F) | Zoll Quecksilbersäule (32°F) | Zoll Quecksilbersäule (32°F) |
inch water (60°F) | Zoll Wassersäule (60°F) | Zoll Wassersäule (60°F) |
foot water (60°F) | Fuß Wassersäule (60°F) | Fuß Wassersäule (60°F) |

[Flow] Durchfluss
gallon/day | Gallone/Tag | Gallonen/Tag |
gallon/hour | Gallone/Stunde | Gallonen/Stunde |
gallon/minute | Gallone/Minute | Gallonen/Minute |
gallon/second | Gallone/Sekunde | Gallonen/Sekunde |
gallon (UK)/day | Gallone (brit.)/Tag | Gallonen (brit.)/Tag |
gallon (UK)/hour | Gallone (brit.)/Stunde | Gallonen (brit.)/Stunde |
gallon (UK)/minute | Gallone (brit.)/Minute | Gallonen (brit.)/Minute |
gallon (UK)/second | Gallone (brit.)/Sekunde | Gallonen (brit.)/Sekunde |
barrel (oil)/day | Barrel (Öl)/Tag | Barrels (Öl)/Tag |
barrel (oil)/hour | Barrel (Öl)/Stunde | Barrels (Öl)/Stunde |
barrel (oil)/minute | Barrel (Öl)/Minute | Barrels (Öl)/Minute |
barrel (oil)/second | Barrel (Öl)/Sekunde | Barrels (Öl)/Sekunde |
acre-foot/year | Acre-Foot/Jahr | Acre-Feet/Jahr |
acre-foot/day | Acre-Foot/Tag | Acre-Feet/Tag |
acre-foot/hour | Acre-Foot/Stunde | Acre-Feet/Stunde |
hundred-foot³/day | hundert Kubikfuß/Tag | hundert Kubikfuß/Tag |
hundred-foot³/hour | hundert Kubikfuß/Stunde | hundert Kubikfuß/Stunde |
hundred-foot³/minute | hundert Kubikfuß/Minute | hundert Kubikfuß/Minute |
ounce/hour | Unze/Stunde | Unzen/Stunde |
ounce/minute | Unze/Minute | Unzen/Minute |
ounce/second | Unze/Sekunde | Unzen/Sekunde |
ounce (UK)/hour | Unze (brit.)/Stunde | Unzen (brit.)/Stunde |
ounce (UK)/minute | Unze (brit.)/Minute | Unzen (brit.)/Minute |
ounce (UK)/second | Unze (brit.)/Sekunde | Unzen (brit.)/Sekunde |
liter/day | Liter/Tag | Liter/Tag |
liter/hour | Liter/Stunde | Liter/Stunde |
liter/minute | Liter/Minute | Liter/Minute |
liter/second | Liter/Sekunde | Liter/Sekunde |
milliliter/day | Milliliter/Tag | Milliliter/Tag |
milliliter/hour | Milliliter/Stunde | Milliliter/Stunde |
milliliter/minute | Milliliter/Minute | Milliliter/Minute |
milliliter/second | Milliliter/Sekunde | Milliliter/Sekunde |
meter³/day | Kubikmeter/Tag | Kubikmeter/Tag |
meter³/hour | Kubikmeter/Stunde | Kubikmeter/Stunde |
meter³/minute | Kubikmeter/Minute | Kubikmeter/Minute |
meter³/second | Kubikmeter/Sekunde | Kubikmeter/Sekunde |
centimeter³/day | Kubikzentimeter/Tag | Kubikzentimeter/Tag |
centimeter³/hour | Kubikzentimeter/Stunde | Kubikzentimeter/Stunde |
centimeter³/minute | Kubikzentimeter/Minute | Kubikzentimeter/Minute |
centimeter³/second | Kubikzentimeter/Sekunde | Kubikzentimeter/Sekunde |
yard³/hour | Kubikyard/Stunde | Kubikyards/Stunde |
yard³/minute | Kubikyard/Minute | Kubikyards/Minute |
yard³/second | Kubikyard/Sekunde | Kubikyards/Sekunde |
foot³/hour | Kubikfuß/Stunde | Kubikfuß/Stunde |
foot³/minute | Kubikfuß/Minute | Kubikfuß/Minute |
foot³/second | Kubikfuß/Sekunde | Kubikfuß/Sekunde |
inch³/hour | Kubikzoll/Stunde | Kubikzoll/Stunde |
inch³/minute | Kubikzoll/Minute | Kubikzoll/Minute |
inch³/second | Kubikzoll/Sekunde | Kubikzoll/Sekunde |

[Temperature] Temperatur
Celsius | Celsius | Celsius |
Fahrenheit | Fahrenheit | Fahrenheit |
Kelvin | Kelvin | Kelvin |
Rankine | Rankine | Rankine |
Réaumur | Réaumur | Réaumur |

[Temperature Interval] Temperaturdifferenz
Celsius | Celsius | Celsius |
Fahrenheit | Fahrenheit | Fahrenheit |
Kelvin | Kelvin | Kelvin |
Rankine | Rankine | Rankine |
Réaumur | Réaumur | Réaumur |

[Thermal Expansion] Wärmeausdehnung
length/length/Celsius | Länge/Länge/Celsius | Längen/Länge/Celsius |
length/length/Fahrenheit | Länge/Länge/Fahrenheit | Längen/Länge/Fahrenheit |
length/length/Kelvin | Länge/Länge/Kelvin | Längen/Länge/Kelvin |
length/length/Rankine | Länge/Länge/Rankine | Längen/Länge/Rankine |
length/length/Réaumur | Länge/Länge/Réaumur | Längen/Länge/Réaumur |

[Acceleration] Beschleunigung
meter/second² | Meter/Quadratsekunde | Meter/Quadratsekunde |
centimeter/second² | Zentimeter/Quadratsekunde | Zentimeter/Quadratsekunde |
gravitational | Normfallbeschleunigung | Normfallbeschleunigung |
freefall | freier Fall | freier Fall |
galileo | Gal | Gal |
mile/second² | Meile/Quadratsekunde | Meilen/Quadratsekunde |
yard/second² | Yard/Quadratsekunde | Yards/Quadratsekunde |
foot/second² | Fuß/Quadratsekunde | Fuß/Quadratsekunde |
inch/second² | Zoll/Quadratsekunde | Zoll/Quadratsekunde |

[Angle] Winkel
degree | Grad | Grad |
sign | Tierkreiszeichen | Tierkreiszeichen |
radian | Radiant | Radianten |
grad | Gon | Gon |
minute | Minute | Minuten |
second | Sekunde | Sekunden |
mil | Mil | Mil |
revolution | Umdrehung | Umdrehungen |
circle | Vollkreis | Vollkreise |
turn | Vollwinkel | Vollwinkel |
quadrant | Quadrant | Quadranten |
right angle | rechter Winkel | rechte Winkel |
sextant | Sextant | Sextanten |
octant | Oktant | Oktanten |
point | Punkt | Punkte |
percent grade | Steigung in Prozent | Steigung in Prozent |
sine | Sinus | Sinus |
cosine | Kosinus | Kosinus |
tangent | Tangens | Tangens |

[Angular Velocity] Winkelgeschwindigkeit
degree/day | Grad/Tag | Grad/Tag |
degree/hour | Grad/Stunde | Grad/Stunde |
degree/minute | Grad/Minute | Grad/Minute |
degree/second | Grad/Sekunde | Grad/Sekunde |
radian/day | Radiant/Tag | Radianten/Tag |
radian/hour | Radiant/Stunde | Radianten/Stunde |
radian/minute | Radiant/Minute | Radianten/Minute |
radian/second | Radiant/Sekunde | Radianten/Sekunde |
revolution/day | Umdrehung/Tag | Umdrehungen/Tag |
revolution/hour | Umdrehung/Stunde | Umdrehungen/Stunde |
revolution/minute | Umdrehung/Minute | Umdrehungen/Minute |
revolution/second | Umdrehung/Sekunde | Umdrehungen/Sekunde |

[Luminance] Leuchtdichte
stilb | Stilb | Stilb |
candela/meter² | Candela/Quadratmeter | Candela/Quadratmeter |
candela/centimeter² | Candela/Quadratzentimeter | Candela/Quadratzentimeter |
candela/foot² | Candela/Quadratfuß | Candela/Quadratfuß |
lumen/meter²/steradian | Lumen/Quadratmeter/Steradiant | Lumen/Quadratmeter/Steradiant |
lumen/centimeter²/steradian | Lumen/Quadratzentimeter/Steradiant | Lumen/Quadratzentimeter/Steradiant |
lumen/foot²/steradian | Lumen/Quadratfuß/Steradiant | Lumen/Quadratfuß/Steradiant |
watt/centimeter²/steradian (at 555 nm) | Watt/Quadratzentimeter/Steradiant (bei 555 nm) | Watt/Quadratzentimeter/Steradiant (bei 555 nm) |
nit | Nit | Nit |
millinit | Millinit | Millinit |
foot-lambert | Footlambert | Footlamberts |
lambert | Lambert | Lambert |
millilambert | Millilambert | Millilambert |
apostilb | Apostilb | Apostilb |
blondel | Blondel | Blondel |
bril | Bril | Bril |
skot | Skot | Skot |

[Illumination] Beleuchtungsstärke
foot-candle | Footcandle | Footcandles |
meter-candle | Meterkerze | Meterkerzen |
centimeter-candle | Zentimeterkerze | Zentimeterkerzen |
flame | Flame | Flames |
lux | Lux | Lux |
nox | Nox | Nox |
phot | Phot | Phot |
lumen/meter² | Lumen/Quadratmeter | Lumen/Quadratmeter |
lumen/centimeter² | Lumen/Quadratzentimeter | Lumen/Quadratzentimeter |
lumen/foot² | Lumen/Quadratfuß | Lumen/Quadratfuß |
watt/centimeter² (at 555 nm) | Watt/Quadratzentimeter (bei 555 nm) | Watt/Quadratzentimeter (bei 555 nm) |

[Numbers] Zahlensysteme
binary | Binär | Binär |
octal | Oktal | Oktal |
decimal | Dezimal | Dezimal |
hexadecimal | Hexadezimal | Hexadezimal |
Roman numeral | römische Zahl | römische Zahlen |
base- 2 | Basis- 2 | Basis- 2 |
base- 3 | Basis- 3 | Basis- 3 |
base- 4 | Basis- 4 | Basis- 4 |
base- 5 | Basis- 5 | Basis- 5 |
base- 6 | Basis- 6 | Basis- 6 |
base- 7 | Basis- 7 | Basis- 7 |
base- 8 | Basis- 8 | Basis- 8 |
base- 9 | Basis- 9 | Basis- 9 |
base-10 | Basis-10 | Basis-10 |
base-11 | Basis-11 | Basis-11 |
base-12 | Basis-12 | Basis-12 |
base-13 | Basis-13 | Basis-13 |
base-14 | Basis-14 | Basis-14 |
base-15 | Basis-15 | Basis-15 |
base-16 | Basis-16 | Basis-16 |
base-17 | Basis-17 | Basis-17 |
base-18 | Basis-18 | Basis-18 |
base-19 | Basis-19 | Basis-19 |
base-20 | Basis-20 | Basis-20 |
base-21 | Basis-21 | Basis-21 |
base-22 | Basis-22 | Basis-22 |
base-23 | Basis-23 | Basis-23 |
base-24 | Basis-24 | Basis-24 |
base-25 | Basis-25 | Basis-25 |
base-26 | Basis-26 | Basis-26 |
base-27 | Basis-27 | Basis-27 |
base-28 | Basis-28 | Basis-28 |
base-29 | Basis-29 | Basis-29 |
base-30 | Basis-30 | Basis-30 |
base-31 | Basis-31 | Basis-31 |
base-32 | Basis-32 | Basis-32 |
base-33 | Basis-33 | Basis-33 |
base-34 | Basis-34 | Basis-34 |
base-35 | Basis-35 | Basis-35 |
base-36 | Basis-36 | Basis-36 |

[Fractions] Brüche
fraction | Bruch | Brüche |
mixed number | gemischte Zahl | gemischte Zahlen |
decimal number | Dezimalzahl | Dezimalzahlen |

[Data Storage] Datenspeicher
bit | Bit | Bits |
nibble | Nibble | Nibbles |
octet | Oktett | Oktetts |
byte | Byte | Bytes |
character | Zeichen | Zeichen |
word | Wort | Wörter |
double-word | Doppelwort | Doppelwörter |
quadruple-word | Vierfachwort | Vierfachwörter |
block | Block | Blöcke |
kilobit | Kilobit | Kilobits |
kilobyte | Kilobyte | Kilobytes |
kilobyte (10^3 bytes) | Kilobyte (10^3 Bytes) | Kilobytes (10^3 Bytes) |
megabit | Megabit | Megabits |
megabyte | Megabyte | Megabytes |
megabyte (10^6 bytes) | Megabyte (10^6 Bytes) | Megabytes (10^6 Bytes) |
gigabit | Gigabit | Gigabits |
gigabyte | Gigabyte | Gigabytes |
gigabyte (10^9 bytes) | Gigabyte (10^9 Bytes) | Gigabytes (10^9 Bytes) |
terabit | Terabit | Terabits |
terabyte | Terabyte | Terabytes |
terabyte (10^12 bytes) | Terabyte (10^12 Bytes) | Terabytes (10^12 Bytes) |
petabit | Petabit | Petabits |
petabyte | Petabyte | Petabytes |
petabyte (10^15 bytes) | Petabyte (10^15 Bytes) | Petabytes (10^15 Bytes) |
exabit | Exabit | Exabits |
exabyte | Exabyte | Exabytes |
exabyte (10^18 bytes) | Exabyte (10^18 Bytes) | Exabytes (10^18 Bytes) |
floppy disk (3.5", DD) | Diskette (3,5", DD) | Diskette (3,5", DD) |
floppy disk (3.5", HD) | Diskette (3,5", HD) | Diskette (3,5", HD) |
floppy disk (3.5", ED) | Diskette (3,5", ED) | Diskette (3,5", ED) |
floppy disk (5.25", DD) | Diskette (5,25", DD) | Diskette (5,25", DD) |
floppy disk (5.25", HD) | Diskette (5,25", HD) | Diskette (5,25", HD) |
Zip 100 | Zip 100 | Zip 100 |
Zip 250 | Zip 250 | Zip 250 |
Jaz 1GB | Jaz 1GB | Jaz 1GB |
Jaz 2GB | Jaz 2GB | Jaz 2GB |
CD (74 minute) | CD (74 Minuten) | CD (74 Minuten) |
CD (80 minute) | CD (80 Minuten) | CD (80 Minuten) |
DVD (1 layer, 1 side) | DVD (1 Schicht, 1 Seite) | DVD (1 Schicht, 1 Seite) |
DVD (2 layer, 1 side) | DVD (2 Schichten, 1 Seite) | DVD (2 Schichten, 1 Seite) |
DVD (1 layer, 2 side) | DVD (1 Schicht, 2 Seiten) | DVD (1 Schicht, 2 Seiten) |
DVD (2 layer, 2 side) | DVD (2 Schichten, 2 Seiten) | DVD (2 Schichten, 2 Seiten) |
Blu-ray (1 layer) | Blu-ray (1 Schicht) | Blu-ray (1 Schicht) |
Blu-ray (2 layer) | Blu-ray (2 Schichten) | Blu-ray (2 Schichten) |

[Data Transfer] Datenübertragung
bit/second | Bit/Sekunde | Bits/Sekunde |
byte/second | Byte/Sekunde | Bytes/Sekunde |
kilobit/second | Kilobit/Sekunde | Kilobits/Sekunde |
kilobyte/second | Kilobyte/Sekunde | Kilobytes/Sekunde |
megabit/second | Megabit/Sekunde | Megabits/Sekunde |
megabyte/second | Megabyte/Sekunde | Megabytes/Sekunde |
gigabit/second | Gigabit/Sekunde | Gigabits/Sekunde |
gigabyte/second | Gigabyte/Sekunde | Gigabytes/Sekunde |
megabit/minute | Megabit/Minute | Megabits/Minute |
megabyte/minute | Megabyte/Minute | Megabytes/Minute |
gigabit/minute | Gigabit/Minute | Gigabits/Minute |
gigabyte/minute | Gigabyte/Minute | Gigabytes/Minute |
ethernet (10 megabit) | Ethernet (10 Megabit) | Ethernet (10 Megabit) |
ethernet (100 megabit) | Ethernet (100 Megabit) | Ethernet (100 Megabit) |
ethernet (gigabit) | Ethernet (gigabit) | Ethernet (gigabit) |
ethernet (10 gigabit) | Ethernet (10 Gigabit) | Ethernet (10 Gigabit) |
token ring | Token Ring | Token Ring |
T1 | T1 | T1 |
T2 | T2 | T2 |
T3 | T3 | T3 |
T4 | T4 | T4 |
ATM | ATM | ATM |
OC3 | OC3 | OC3 |
OC12 | OC12 | OC12 |
OC48 | OC48 | OC48 |
OC192 | OC192 | OC192 |
ISDN (single channel) | ISDN (ein Kanal) | ISDN (ein Kanal) |
ISDN (dual channel) | ISDN (zwei Kanäle) | ISDN (zwei Kanäle) |
IDSL | IDSL | IDSL |
baud | Baud | Baud |
character/second | Zeichen/Sekunde | Zeichen/Sekunde |
modem (110) | Modem (110) | Modem (110) |
modem (300) | Modem (300) | Modem (300) |
modem (1200) | Modem (1200) | Modem (1200) |
modem (2400) | Modem (2400) | Modem (2400) |
modem (9600) | Modem (9600) | Modem (9600) |
modem (14.4k) | Modem (14.4k) | Modem (14.4k) |
modem (28.8k) | Modem (28.8k) | Modem (28.8k) |
modem (33.6k) | Modem (33.6k) | Modem (33.6k) |
modem (56k) | Modem (56k) | Modem (56k) |
SCSI (Async) | SCSI (Async) | SCSI (Async) |
SCSI (Sync) | SCSI (Sync) | SCSI (Sync) |
SCSI (Fast) | SCSI (Fast) | SCSI (Fast) |
SCSI (Fast Ultra) | SCSI (Fast Ultra) | SCSI (Fast Ultra) |
SCSI (Fast Wide) | SCSI (Fast Wide) | SCSI (Fast Wide) |
SCSI (Fast Ultra Wide) | SCSI (Fast Ultra Wide) | SCSI (Fast Ultra Wide) |
SCSI (Ultra-2) | SCSI (Ultra-2) | SCSI (Ultra-2) |
SCSI (Ultra-3) | SCSI (Ultra-3) | SCSI (Ultra-3) |
SCSI (LVD Ultra80) | SCSI (LVD Ultra80) | SCSI (LVD Ultra80) |
SCSI (LVD Ultra160) | SCSI (LVD Ultra160) | SCSI (LVD Ultra160) |
SCSI (LVD Ultra320) | SCSI (LVD Ultra320) | SCSI (LVD Ultra320) |
SAS 1.0 | SAS 1.0 | SAS 1.0 |
SAS 2.0 | SAS 2.0 | SAS 2.0 |
Fiber Channel (1GFC) | Fiber Channel (1GFC) | Fiber Channel (1GFC) |
Fiber Channel (2GFC) | Fiber Channel (2GFC) | Fiber Channel (2GFC) |
Fiber Channel (4GFC) | Fiber Channel (4GFC) | Fiber Channel (4GFC) |
Fiber Channel (8GFC) | Fiber Channel (8GFC) | Fiber Channel (8GFC) |
Fiber Channel (16GFC) | Fiber Channel (16GFC) | Fiber Channel (16GFC) |
Fiber Channel (20GFC) | Fiber Channel (20GFC) | Fiber Channel (20GFC) |
IDE (PIO mode 0) | IDE (PIO-Modus 0) | IDE (PIO-Modus 0) |
IDE (PIO mode 1) | IDE (PIO-Modus 1) | IDE (PIO-Modus 1) |
IDE (PIO mode 2) | IDE (PIO-Modus 2) | IDE (PIO-Modus 2) |
IDE (PIO mode 3) | IDE (PIO-Modus 3) | IDE (PIO-Modus 3) |
IDE (PIO mode 4) | IDE (PIO-Modus 4) | IDE (PIO-Modus 4) |
IDE (DMA mode 0) | IDE (DMA-Modus 0) | IDE (DMA-Modus 0) |
IDE (DMA mode 1) | IDE (DMA-Modus 1) | IDE (DMA-Modus 1) |
IDE (DMA mode 2) | IDE (DMA-Modus 2) | IDE (DMA-Modus 2) |
IDE (UDMA mode 0) | IDE (UDMA-Modus 0) | IDE (UDMA-Modus 0) |
IDE (UDMA mode 1) | IDE (UDMA-Modus 1) | IDE (UDMA-Modus 1) |
IDE (UDMA mode 2) | IDE (UDMA-Modus 2) | IDE (UDMA-Modus 2) |
IDE (UDMA mode 3) | IDE (UDMA-Modus 3) | IDE (UDMA-Modus 3) |
IDE (UDMA mode 4) | IDE (UDMA-Modus 4) | IDE (UDMA-Modus 4) |
IDE (UDMA mode 5) | IDE (UDMA-Modus 5) | IDE (UDMA-Modus 5) |
IDE (UDMA mode 6) | IDE (UDMA-Modus 6) | IDE (UDMA-Modus 6) |
IDE (UDMA-33) | IDE (UDMA-33) | IDE (UDMA-33) |
IDE (UDMA-66) | IDE (UDMA-66) | IDE (UDMA-66) |
IDE (UDMA-100) | IDE (UDMA-100) | IDE (UDMA-100) |
IDE (UDMA-133) | IDE (UDMA-133) | IDE (UDMA-133) |
SATA 1.0 | SATA 1.0 | SATA 1.0 |
SATA 2.0 | SATA 2.0 | SATA 2.0 |
SATA 3.0 | SATA 3.0 | SATA 3.0 |
USB 1.0 | USB 1.0 | USB 1.0 |
USB 2.0 | USB 2.0 | USB 2.0 |
USB 3.0 | USB 3.0 | USB 3.0 |
FireWire 400 (IEEE-1394) | FireWire 400 (IEEE-1394) | FireWire 400 (IEEE-1394) |
FireWire 800 (IEEE-1394b) | FireWire 800 (IEEE-1394b) | FireWire 800 (IEEE-1394b) |
IrDA | IrDA | IrDA |
IrDA-2 | IrDA-2 | IrDA-2 |
CD  1X | CD  1X | CD  1X |
CD  2X | CD  2X | CD  2X |
CD  3X | CD  3X | CD  3X |
CD  4X | CD  4X | CD  4X |
CD  6X | CD  6X | CD  6X |
CD  8X | CD  8X | CD  8X |
CD 12X | CD 12X | CD 12X |
CD 16X | CD 16X | CD 16X |
CD 24X | CD 24X | CD 24X |
CD 32X | CD 32X | CD 32X |
CD 40X | CD 40X | CD 40X |
CD 48X | CD 48X | CD 48X |
CD 52X | CD 52X | CD 52X |
CD 56X | CD 56X | CD 56X |
CD 72X | CD 72X | CD 72X |
DVD  1X | DVD  1X | DVD  1X |
DVD  2X | DVD  2X | DVD  2X |
DVD  4X | DVD  4X | DVD  4X |
DVD  6X | DVD  6X | DVD  6X |
DVD  8X | DVD  8X | DVD  8X |
DVD 10X | DVD 10X | DVD 10X |
DVD 12X | DVD 12X | DVD 12X |
DVD 16X | DVD 16X | DVD 16X |
DVD 18X | DVD 18X | DVD 18X |
DVD 20X | DVD 20X | DVD 20X |
DVD 22X | DVD 22X | DVD 22X |
DVD 24X | DVD 24X | DVD 24X |
Blu-ray  1X | Blu-ray  1X | Blu-ray  1X |
Blu-ray  2X | Blu-ray  2X | Blu-ray  2X |
Blu-ray  4X | Blu-ray  4X | Blu-ray  4X |
Blu-ray  6X | Blu-ray  6X | Blu-ray  6X |
Blu-ray  8X | Blu-ray  8X | Blu-ray  8X |
Blu-ray 10X | Blu-ray 10X | Blu-ray 10X |
Blu-ray 12X | Blu-ray 12X | Blu-ray 12X |
ISA (8-bit) | ISA (8 Bit) | ISA (8 Bit) |
ISA (16-bit) | ISA (16 Bit) | ISA (16 Bit) |
VLB | VLB | VLB |
PCI | PCI | PCI |
PCI (64-bit) | PCI (64 Bit) | PCI (64 Bit) |
PCI (64-bit 66MHz) | PCI (64 Bit 66MHz) | PCI (64 Bit 66MHz) |
PCI-X | PCI-X | PCI-X |
AGP | AGP | AGP |
AGP 2X | AGP 2X | AGP 2X |
AGP 4X | AGP 4X | AGP 4X |
AGP 8X | AGP 8X | AGP 8X |
PCI Express 1.0 (x1) | PCI Express 1.0 (x1) | PCI Express 1.0 (x1) |
PCI Express 1.0 (x4) | PCI Express 1.0 (x4) | PCI Express 1.0 (x4) |
PCI Express 1.0 (x8) | PCI Express 1.0 (x8) | PCI Express 1.0 (x8) |
PCI Express 1.0 (x16) | PCI Express 1.0 (x16) | PCI Express 1.0 (x16) |
PCI Express 2.0 (x1) | PCI Express 2.0 (x1) | PCI Express 2.0 (x1) |
PCI Express 2.0 (x4) | PCI Express 2.0 (x4) | PCI Express 2.0 (x4) |
PCI Express 2.0 (x8) | PCI Express 2.0 (x8) | PCI Express 2.0 (x8) |
PCI Express 2.0 (x16) | PCI Express 2.0 (x16) | PCI Express 2.0 (x16) |
PCI Express 3.0 (x1) | PCI Express 3.0 (x1) | PCI Express 3.0 (x1) |
PCI Express 3.0 (x4) | PCI Express 3.0 (x4) | PCI Express 3.0 (x4) |
PCI Express 3.0 (x8) | PCI Express 3.0 (x8) | PCI Express 3.0 (x8) |
PCI Express 3.0 (x16) | PCI Express 3.0 (x16) | PCI Express 3.0 (x16) |

[Dynamic Viscosity] Dynamische Viskosität
newton-second/meter² | Newtonsekunde/Quadratmeter | Newtonsekunden/Quadratmeter |
millinewton-second/meter² | Millinewtonsekunde/Quadratmeter | Millinewtonsekunden/Quadratmeter |
dyne-second/centimeter² | Dynsekunde/Quadratzentimeter | Dynsekunden/Quadratzentimeter |
poise | Poise | Poise |
centipoise | Zentipoise | Zentipoise |
pascal-second | Pascalsekunde | Pascalsekunden |
pound force-second/foot² | Pfundkraft-Sekunde/Quadratfuß | Pfundkraft-Sekunden/Quadratfuß |
poundal-second/foot² | Poundal-Sekunde/Quadratfuß | Poundal-Sekunden/Quadratfuß |
gram/centimeter-second | Gramm/Zentimetersekunde | Gramm/Zentimetersekunde |
slug/foot-second | Slug/Fuß-Sekunde | Slugs/Fuß-Sekunde |
pound/foot-second | Pfund/Fuß-Sekunde | Pfund/Fuß-Sekunde |

[Kinematic Viscosity] Kinematische Viskosität
stoke | Stokes | Stokes |
centistoke | Zentistokes | Zentistokes |
meter²/second | Quadratmeter/Sekunde | Quadratmeter/Sekunde |
centimeter²/second | Quadratzentimeter/Sekunde | Quadratzentimeter/Sekunde |
millimeter²/second | Quadratmillimeter/Sekunde | Quadratmillimeter/Sekunde |
foot²/second | Quadratfuß/Sekunde | Quadratfuß/Sekunde |

[Conductance] Elektrischer Leitwert
abmho | Abmho | Abmho |
mho | Mho | Mho |
gemmho | Gemmho | Gemmho |
micromho | Mikromho | Mikromho |
megasiemens | Megasiemens | Megasiemens |
kilosiemens | Kilosiemens | Kilosiemens |
siemens | Siemens | Siemens |
millisiemens | Millisiemens | Millisiemens |
microsiemens | Mikrosiemens | Mikrosiemens |
statmho | Statmho | Statmho |

[Capacitance] Elektrische Kapazität
abfarad | Abfarad | Abfarad |
farad | Farad | Farad |
statfarad | Statfarad | Statfarad |

[Charge] Elektrische Ladung
abcoulomb | Abcoulomb | Abcoulomb |
coulomb | Coulomb | Coulomb |
statcoulomb | Statcoulomb | Statcoulomb |
franklin | Franklin | Franklin |
ampere-hour | Amperestunde | Amperestunden |
ampere-minute | Ampereminute | Ampereminuten |
ampere-second | Amperesekunde | Amperesekunden |
faraday | Faraday | Faraday |

[Thermal Conductivity] Wärmeleitfähigkeit
BTU-inch/hour-foot²-°F | BTU-Zoll/Stunde-Quadratfuß-°F | BTU-Zoll/Stunde-Quadratfuß-°F |
BTU/hour-foot-°F | BTU/Stunde-Fuß-°F | BTU/Stunde-Fuß-°F |
calorie/second-centimeter-°C | Kalorie/Sekunde-Zentimeter-°C | Kalorien/Sekunde-Zentimeter-°C |
kilowatt/meter-K | Kilowatt/Meter-Kelvin | Kilowatt/Meter-Kelvin |
watt/meter-K | Watt/Meter-Kelvin | Watt/Meter-Kelvin |
watt/centimeter-°C | Watt/Zentimeter-°C | Watt/Zentimeter-°C |

[Radiation - Activity] Strahlung - Aktivität
terabecquerel | Terabecquerel | Terabecquerel |
gigabecquerel | Gigabecquerel | Gigabecquerel |
megabecquerel | Megabecquerel | Megabecquerel |
kilobecquerel | Kilobecquerel | Kilobecquerel |
becquerel | Becquerel | Becquerel |
millibecquerel | Millibecquerel | Millibecquerel |
kilocurie | Kilocurie | Kilocurie |
curie | Curie | Curie |
millicurie | Millicurie | Millicurie |
microcurie | Mikrocurie | Mikrocurie |
nanocurie | Nanocurie | Nanocurie |
picocurie | Pikocurie | Pikocurie |
rutherford | Rutherford | Rutherford |
disintegrations/second | Zerfälle/Sekunde | Zerfälle/Sekunde |
disintegrations/minute | Zerfälle/Minute | Zerfälle/Minute |

[Radiation - Exposure] Strahlung - Exposition
sievert | Sievert | Sievert |
millicurie of intensity hour | Millicurie-Stunde (Intensität) | Millicurie-Stunden (Intensität) |
roentgen | Röntgen | Röntgen |
tissue roentgen | Gewebe-Röntgen | Gewebe-Röntgen |
parker | Parker | Parker |
rep | rep | rep |
rem | Rem | Rem |
millirem | Millirem | Millirem |
coulomb/kilogram | Coulomb/Kilogramm | Coulomb/Kilogramm |
millicoulomb/kilogram | Millicoulomb/Kilogramm | Millicoulomb/Kilogramm |
microcoulomb/kilogram | Mikrocoulomb/Kilogramm | Mikrocoulomb/Kilogramm |

[Radiation - Absorbed Dose] Strahlung - Energiedosis
rad | Rad | Rad |
millirad | Millirad | Millirad |
kilogray | Kilogray | Kilogray |
gray | Gray | Gray |
milligray | Milligray | Milligray |
microgray | Mikrogray | Mikrogray |

[Fuel Efficiency] Kraftstoffverbrauch
miles/gallon | Meilen/Gallone | Meilen/Gallone |
miles/gallon (UK) | Meilen/Gallone (brit.) | Meilen/Gallone (brit.) |
liters/kilometer | Liter/Kilometer | Liter/Kilometer |
liters/10 kilometers | Liter/10 Kilometer | Liter/10 Kilometer |
liters/100 kilometers | Liter/100 Kilometer | Liter/100 Kilometer |
miles/liter | Meilen/Liter | Meilen/Liter |
kilometers/liter | Kilometer/Liter | Kilometer/Liter |

[Specific Heat] Spezifische Wärmekapazität
BTU/pound °F | BTU/Pfund °F | BTU/Pfund °F |
calorie/gram °C | Kalorie/Gramm °C | Kalorien/Gramm °C |
kilojoule/kilogram °K | Kilojoule/Kilogramm °K | Kilojoule/Kilogramm °K |

[Latent Heat] Latente Wärme
BTU/pound | BTU/Pfund | BTU/Pfund |
calorie/gram | Kalorie/Gramm | Kalorien/Gramm |
kilojoule/kilogram | Kilojoule/Kilogramm | Kilojoule/Kilogramm |

[HVAC Efficiency] Effizienz von Klimageräten
energy efficiency ratio | Energieeffizienzgrad (EER) | Energieeffizienzgrad (EER) |
coefficient of performance | Leistungszahl (COP) | Leistungszahlen (COP) |
kilowatt/ton | Kilowatt/Kältetonne | Kilowatt/Kältetonne |

[Hydrometer] Aräometer
specific gravity (60°F/60°F) | relative Dichte (60°F/60°F) | relative Dichte (60°F/60°F) |
°API | °API | °API |

[Magnetomotive Force] Magnetische Durchflutung
ampere turn | Amperewindung | Amperewindungen |
kiloampere turn | Kiloamperewindung | Kiloamperewindungen |
milliampere turn | Milliamperewindung | Milliamperewindungen |
abampere turn | Abamperewindung | Abamperewindungen |
gilbert | Gilbert | Gilbert |

[Magnetic Field Strength] Magnetische Feldstärke
ampere/meter | Ampere/Meter | Ampere/Meter |
ampere turn/meter | Amperewindung/Meter | Amperewindungen/Meter |
kiloampere/meter | Kiloampere/Meter | Kiloampere/Meter |
oersted | Oersted | Oersted |

[Magnetic Flux] Magnetischer Fluss
weber | Weber | Weber |
milliweber | Milliweber | Milliweber |
microweber | Mikroweber | Mikroweber |
volt second | Voltsekunde | Voltsekunden |
unit pole | Einheitspol | Einheitspole |
line | Line | Lines |
kiloline | Kiloline | Kilolines |
megaline | Megaline | Megalines |
maxwell | Maxwell | Maxwell |
tesla meter² | Tesla-Quadratmeter | Tesla-Quadratmeter |
tesla centimeter² | Tesla-Quadratzentimeter | Tesla-Quadratzentimeter |
gauss centimeter² | Gauß-Quadratzentimeter | Gauß-Quadratzentimeter |
magnetic flux quantum | magnetisches Flussquant | magnetische Flussquanten |

[Magnetic Flux Density] Magnetische Flussdichte
tesla | Tesla | Tesla |
weber/meter² | Weber/Quadratmeter | Weber/Quadratmeter |
weber/centimeter² | Weber/Quadratzentimeter | Weber/Quadratzentimeter |
weber/inch² | Weber/Quadratzoll | Weber/Quadratzoll |
maxwell/meter² | Maxwell/Quadratmeter | Maxwell/Quadratmeter |
maxwell/centimeter² | Maxwell/Quadratzentimeter | Maxwell/Quadratzentimeter |
maxwell/inch² | Maxwell/Quadratzoll | Maxwell/Quadratzoll |
gauss | Gauß | Gauß |
line/centimeter² | Line/Quadratzentimeter | Lines/Quadratzentimeter |
line/inch² | Line/Quadratzoll | Lines/Quadratzoll |
gamma | Gamma | Gamma |

[Frequency] Frequenz
hertz | Hertz | Hertz |
millihertz | Millihertz | Millihertz |
kilohertz | Kilohertz | Kilohertz |
megahertz | Megahertz | Megahertz |
gigahertz | Gigahertz | Gigahertz |
terahertz | Terahertz | Terahertz |
cycle/second | Periode/Sekunde | Perioden/Sekunde | Schwingung/Sekunde, Schwingungen/Sekunde
kilocycle/second | Kiloperiode/Sekunde | Kiloperioden/Sekunde |
megacycle/second | Megaperiode/Sekunde | Megaperioden/Sekunde |
cycle/minute | Periode/Minute | Perioden/Minute | Schwingung/Minute, Schwingungen/Minute
cycle/hour | Periode/Stunde | Perioden/Stunde |
revolution/second | Umdrehung/Sekunde | Umdrehungen/Sekunde |
revolution/minute | Umdrehung/Minute | Umdrehungen/Minute |
beat/minute | Schlag/Minute | Schläge/Minute |

[Electric Current] Elektrische Stromstärke
ampere | Ampere | Ampere |
kiloampere | Kiloampere | Kiloampere |
milliampere | Milliampere | Milliampere |
microampere | Mikroampere | Mikroampere |
nanoampere | Nanoampere | Nanoampere |
coulomb/second | Coulomb/Sekunde | Coulomb/Sekunde |
abampere | Abampere | Abampere |
statampere | Statampere | Statampere |

[Electric Potential] Elektrische Spannung
volt | Volt | Volt |
megavolt | Megavolt | Megavolt |
kilovolt | Kilovolt | Kilovolt |
millivolt | Millivolt | Millivolt |
microvolt | Mikrovolt | Mikrovolt |
watt/ampere | Watt/Ampere | Watt/Ampere |
abvolt | Abvolt | Abvolt |
statvolt | Statvolt | Statvolt |

[Electrical Resistance] Elektrischer Widerstand
ohm | Ohm | Ohm |
gigaohm | Gigaohm | Gigaohm |
megaohm | Megaohm | Megaohm |
kiloohm | Kiloohm | Kiloohm |
milliohm | Milliohm | Milliohm |
microohm | Mikroohm | Mikroohm |
volt/ampere | Volt/Ampere | Volt/Ampere |
abohm | Abohm | Abohm |
statohm | Statohm | Statohm |

[Inductance] Induktivität
henry | Henry | Henry |
millihenry | Millihenry | Millihenry |
microhenry | Mikrohenry | Mikrohenry |
nanohenry | Nanohenry | Nanohenry |
weber/ampere | Weber/Ampere | Weber/Ampere |
abhenry | Abhenry | Abhenry |
stathenry | Stathenry | Stathenry |

[Typography] Typografie
point | Punkt | Punkte | DTP-Punkt, DTP-Punkte
pica | Pica | Picas |
twip | Twip | Twips |
pixel | Pixel | Pixel |
Didot point | Didot-Punkt | Didot-Punkte |
cicero | Cicero | Cicero |
TeX point | TeX-Punkt | TeX-Punkte |
inch | Zoll | Zoll | Zölle
millimeter | Millimeter | Millimeter |
centimeter | Zentimeter | Zentimeter |
Q | Q | Q |

[Currency] Währung
EUR — euro | EUR — Euro | EUR — Euro |
USD — US dollar | USD — US-Dollar | USD — US-Dollar |
JPY — Japanese yen | JPY — Japanischer Yen | JPY — Japanischer Yen |
BGN — Bulgarian lev | BGN — Bulgarischer Lew | BGN — Bulgarischer Lew |
CZK — Czech koruna | CZK — Tschechische Krone | CZK — Tschechische Krone |
DKK — Danish krone | DKK — Dänische Krone | DKK — Dänische Krone |
GBP — pound sterling | GBP — Pfund Sterling | GBP — Pfund Sterling | Pfund, Pfunde, britisches Pfund, britische Pfund
HUF — Hungarian forint | HUF — Ungarischer Forint | HUF — Ungarischer Forint |
PLN — Polish zloty | PLN — Polnischer Złoty | PLN — Polnischer Złoty |
RON — Romanian leu | RON — Rumänischer Leu | RON — Rumänischer Leu |
SEK — Swedish krona | SEK — Schwedische Krone | SEK — Schwedische Krone |
CHF — Swiss franc | CHF — Schweizer Franken | CHF — Schweizer Franken |
ISK — Icelandic krona | ISK — Isländische Krone | ISK — Isländische Krone |
NOK — Norwegian krone | NOK — Norwegische Krone | NOK — Norwegische Krone |
TRY — Turkish lira | TRY — Türkische Lira | TRY — Türkische Lira |
AUD — Australian dollar | AUD — Australischer Dollar | AUD — Australischer Dollar |
BRL — Brazilian real | BRL — Brasilianischer Real | BRL — Brasilianischer Real |
CAD — Canadian dollar | CAD — Kanadischer Dollar | CAD — Kanadischer Dollar |
CNY — Chinese yuan renminbi | CNY — Chinesischer Renminbi Yuan | CNY — Chinesischer Renminbi Yuan |
HKD — Hong Kong dollar | HKD — Hongkong-Dollar | HKD — Hongkong-Dollar |
IDR — Indonesian rupiah | IDR — Indonesische Rupiah | IDR — Indonesische Rupiah |
ILS — Israeli shekel | ILS — Israelischer Schekel | ILS — Israelischer Schekel |
INR — Indian rupee | INR — Indische Rupie | INR — Indische Rupie |
KRW — South Korean won | KRW — Südkoreanischer Won | KRW — Südkoreanischer Won |
MXN — Mexican peso | MXN — Mexikanischer Peso | MXN — Mexikanischer Peso |
MYR — Malaysian ringgit | MYR — Malaysischer Ringgit | MYR — Malaysischer Ringgit |
NZD — New Zealand dollar | NZD — Neuseeland-Dollar | NZD — Neuseeland-Dollar |
PHP — Philippine peso | PHP — Philippinischer Peso | PHP — Philippinischer Peso |
SGD — Singapore dollar | SGD — Singapur-Dollar | SGD — Singapur-Dollar |
THB — Thai baht | THB — Thailändischer Baht | THB — Thailändischer Baht |
ZAR — South African rand | ZAR — Südafrikanischer Rand | ZAR — Südafrikanischer Rand |
)table";
}
