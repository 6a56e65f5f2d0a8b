#include "versionquery.h"

#include <QLibrary>

#include <functional>
#include <string>

#include "productinfo.h"

namespace {

constexpr std::chrono::milliseconds DefaultTimeout{10000};
constexpr std::size_t MaxVersionLength = 40;

// A function of the network module, loaded on first use; null when the module is missing.
QFunctionPointer NetworkModuleFunction(const char* name) {
    static QLibrary* module = [] {
        // Installed beside the program's libraries; in a build tree, in its lib folder.
        for (const QString& dir : QString::fromUtf8(QUANTARA_NETWORK_MODULE_DIRS).split(u':')) {
            auto* library = new QLibrary(dir + QStringLiteral("/quantara_network"));
            if (library->load()) return library;
            delete library;
        }
        return static_cast<QLibrary*>(nullptr);
    }();
    return module ? module->resolve(name) : nullptr;
}

bool IsLineEnd(char32_t c) {
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// Control characters could break the layout; formatting characters such as direction
// overrides or zero-width marks could make the text read as something it is not.
bool IsHidden(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

int EffectivePort(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

} // namespace

TUpdateCheckOverride& UpdateCheckOverride() {
    static TUpdateCheckOverride value;
    return value;
}

QUrl MakerAddress(const QString& path) {
    return QUrl(GetMakerWebSite() + path);
}

QString VersionFromReply(const QByteArray& body) {
    std::u32string kept;
    for (const char32_t c : QString::fromUtf8(body).toStdU32String()) {
        if (IsLineEnd(c))
            break;
        if (!IsHidden(c))
            kept.push_back(c);
    }
    QString text = QString::fromStdU32String(kept).trimmed();
    const std::u32string chars = text.toStdU32String();
    if (chars.size() > MaxVersionLength)
        text = QString::fromStdU32String(chars.substr(0, MaxVersionLength)).trimmed();
    return text.isEmpty() ? UnknownVersion : text;
}

bool IsAllowedRedirect(const QUrl& from, const QUrl& to) {
    if (!to.isValid() || to.host().isEmpty())
        return false;
    if (to.scheme() == QLatin1String("https"))
        return true;
    return to.scheme() == from.scheme() && to.host() == from.host() &&
           EffectivePort(to) == EffectivePort(from);
}

QString FetchVersion(const QUrl& address, std::chrono::milliseconds timeout) {
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")))
        return UnknownVersion;
    using TFetch = bool (*)(const QUrl&, qint64, bool (*)(const QUrl&, const QUrl&), QByteArray*);
    const auto fetch = reinterpret_cast<TFetch>(NetworkModuleFunction("QuantaraFetchReply"));
    QByteArray body;
    if (!fetch || !fetch(address, timeout.count(), IsAllowedRedirect, &body))
        return UnknownVersion;
    return VersionFromReply(body);
}

QString FetchLatestVersion() {
    return FetchVersion(MakerAddress(QStringLiteral("/latestversion.asp?product=Quantara")),
                        UpdateCheckOverride().timeout.value_or(DefaultTimeout));
}
