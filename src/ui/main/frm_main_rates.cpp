// The main window's exchange rates: the "Update Exchange Rates" command, the automatic fetch
// when "Currency" is shown with outdated rates, and the rates' line under the result.
#include <QAction>
#include <QList>
#include <QPointer>
#include <QTimer>

#include "catalog.h"
#include "config.h"
#include "conversionpanel.h"
#include "currency.h"
#include "frm_main.h"
#include "messagetext.h"
#include "ratesupdate.h"
#include "versionquery.h"

namespace {

// After an automatic fetch failed (offline, say), switching to "Currency" again does not
// try again for this long: each try can hold the window for the whole time-out.
constexpr std::chrono::minutes AutomaticRetry{60};

} // namespace

void Tfrm_Main::ConnectRatesCommands() {
    connect(m_actions.act_Action_UpdateRates, &QAction::triggered, this, [this] { UpdateExchangeRates(false); });
}

bool Tfrm_Main::ShowsCurrency() const {
    return Categories && CurrencyCat > 0 && Categories->activecat == CurrencyCat;
}

void Tfrm_Main::ShowRatesLine() {
    if (!ShowsCurrency()) return;
    QString text = RatesCaptionShown();
    if (!m_ratesFailure.isEmpty()) text += QLatin1Char(' ') + tr("(update failed: %1)").arg(m_ratesFailure);
    pan->SetRatesCaption(text);
}

void Tfrm_Main::UpdateExchangeRates(bool automatic) {
    if (RatesFetchRunning()) return;
    if (automatic) m_lastAutomaticRates = std::chrono::steady_clock::now();
    TRatesUpdate r;
    QList<QPointer<QWidget>> closeLater;
    {
        // The user's input waits meanwhile; a window asked to close closes once it is over.
        TInputHold hold;
        r = FetchExchangeRates(RatesAddress(Config ? Config->RatesUrl : std::string()));
        for (QWidget* window : hold.CloseRequests()) closeLater.append(window);
    }
    if (!closeLater.isEmpty()) {
        for (const QPointer<QWidget>& window : closeLater)
            if (window) window->close();
        return;
    }
    if (!Categories || CurrencyCat < 1) return; // the window closed meanwhile
    if (r.ok) {
        m_ratesFailure.clear();
        m_lastAutomaticRates.reset();
        ApplyRates(Categories->Category(CurrencyCat), *r.rates);
        if (ShowsCurrency()) Categories->DoConversion();
    } else {
        m_ratesFailure = RatesReasonShown(r.message);
    }
    ShowRatesLine();
    if (!r.ok && !automatic)
        ShowMessage(tr("The exchange rates could not be updated: %1.\n\nThe rates kept so far stay in use.")
                        .arg(m_ratesFailure),
                    QMessageBox::Warning);
}

void Tfrm_Main::ShowCurrencyKind() {
    EnsureRatesLoaded();
    ShowRatesLine();
    // Never at start-up, also when the window opens on "Currency"; never twice at once.
    if (!m_ratesAutomatic || !Config || !Config->FetchRates || RatesFetchRunning()) return;
    const std::optional<TExchangeRates>& rates = AppliedRates();
    if (rates && !RatesOutdated(rates->date, std::chrono::system_clock::now())) return;
    if (m_lastAutomaticRates && std::chrono::steady_clock::now() - *m_lastAutomaticRates < AutomaticRetry) return;
    // Once the category is on display: the fetch holds back input while it waits.
    QTimer::singleShot(0, this, [this] {
        if (ShowsCurrency()) UpdateExchangeRates(true);
    });
}
