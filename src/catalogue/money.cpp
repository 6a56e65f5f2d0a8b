// Money: "Currency", the euro and the currencies of the European Central Bank's daily
// reference rates, named by ISO 4217 code and name. A currency's factor is its rate (units of
// it in one euro), set from the rates file when the category is first needed (currency.h):
// the build writes the euro's 1 and 0 for the others. The codes are also aliases, so that
// "usd" reads as "USD"; "¥" is the yen's sign and the yuan's, and the reader asks which.
#include "builders.h"

namespace {

// A currency's factor until the rates are read.
constexpr Extended NoRateYet = 0.0L;

} // namespace

void BuildCurrency(TCategoryWriter& u) {
    u.Unit("EUR — euro", 1.0L, "EUR, €", "EUR, euro, euros");
    u.Unit("USD — US dollar", NoRateYet, "USD, US$, $", "USD, US dollar, US dollars, dollar, dollars, buck, bucks");
    u.Unit("JPY — Japanese yen", NoRateYet, "JPY, ¥, 円", "JPY, yen, Japanese yen");
    u.Unit("BGN — Bulgarian lev", NoRateYet, "BGN, лв", "BGN, lev, leva");
    u.Unit("CZK — Czech koruna", NoRateYet, "CZK, Kč", "CZK, koruna, korunas, Czech crown, Czech crowns");
    u.Unit("DKK — Danish krone", NoRateYet, "DKK", "DKK, Danish krone, Danish kroner");
    u.Unit("GBP — pound sterling", NoRateYet, "GBP, £",
            "GBP, pound sterling, pounds sterling, sterling, British pound, British pounds, quid, pound, pounds");
    u.Unit("HUF — Hungarian forint", NoRateYet, "HUF, Ft", "HUF, forint, forints");
    u.Unit("PLN — Polish zloty", NoRateYet, "PLN, zł", "PLN, zloty, zlotys, złoty");
    u.Unit("RON — Romanian leu", NoRateYet, "RON", "RON, leu, lei");
    u.Unit("SEK — Swedish krona", NoRateYet, "SEK", "SEK, Swedish krona, Swedish kronor");
    u.Unit("CHF — Swiss franc", NoRateYet, "CHF", "CHF, Swiss franc, Swiss francs");
    u.Unit("ISK — Icelandic krona", NoRateYet, "ISK", "ISK, Icelandic krona, Icelandic kronur");
    u.Unit("NOK — Norwegian krone", NoRateYet, "NOK", "NOK, Norwegian krone, Norwegian kroner");
    u.Unit("TRY — Turkish lira", NoRateYet, "TRY, ₺", "TRY, Turkish lira, Turkish liras");
    u.Unit("AUD — Australian dollar", NoRateYet, "AUD, A$, AU$", "AUD, Australian dollar, Australian dollars");
    u.Unit("BRL — Brazilian real", NoRateYet, "BRL, R$", "BRL, real, reais, Brazilian real");
    u.Unit("CAD — Canadian dollar", NoRateYet, "CAD, C$, CA$", "CAD, Canadian dollar, Canadian dollars");
    u.Unit("CNY — Chinese yuan renminbi", NoRateYet, "CNY, ¥, CN¥, 元", "CNY, yuan, renminbi, RMB, Chinese yuan");
    u.Unit("HKD — Hong Kong dollar", NoRateYet, "HKD, HK$", "HKD, Hong Kong dollar, Hong Kong dollars");
    u.Unit("IDR — Indonesian rupiah", NoRateYet, "IDR, Rp", "IDR, rupiah, rupiahs");
    u.Unit("ILS — Israeli shekel", NoRateYet, "ILS, ₪", "ILS, shekel, shekels, new shekel, new shekels");
    u.Unit("INR — Indian rupee", NoRateYet, "INR, ₹", "INR, Indian rupee, Indian rupees, rupee, rupees");
    u.Unit("KRW — South Korean won", NoRateYet, "KRW, ₩", "KRW, won, Korean won, South Korean won");
    u.Unit("MXN — Mexican peso", NoRateYet, "MXN, Mex$", "MXN, Mexican peso, Mexican pesos");
    u.Unit("MYR — Malaysian ringgit", NoRateYet, "MYR, RM", "MYR, ringgit, ringgits");
    u.Unit("NZD — New Zealand dollar", NoRateYet, "NZD, NZ$", "NZD, New Zealand dollar, New Zealand dollars");
    u.Unit("PHP — Philippine peso", NoRateYet, "PHP, ₱", "PHP, Philippine peso, Philippine pesos");
    u.Unit("SGD — Singapore dollar", NoRateYet, "SGD, S$", "SGD, Singapore dollar, Singapore dollars");
    u.Unit("THB — Thai baht", NoRateYet, "THB, ฿", "THB, baht, Thai baht");
    u.Unit("ZAR — South African rand", NoRateYet, "ZAR", "ZAR, rand, rands, South African rand");
}
