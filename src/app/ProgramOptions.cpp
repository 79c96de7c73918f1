// The options both programs take before anything else.
#include "app/ProgramOptions.h"

#include "vendor/VendorServer.h"
#include "web/Network.h"
#include "web/Numbers.h"
#include "web/Paths.h"

#include <QDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace app {

// Each option takes a value, so the parser reads the word that follows it. ApplyProgramOptions
// looks each option up by its first name.
QList<QCommandLineOption> ProgramOptionList() {
    return {
        {u"home"_s,
         u"The program folder, which holds the settings files re.txt and setsy.txt (default: the "
         u"program's own folder when it is writable, else the user's data folder)."_s,
         u"DIR"_s},
        {u"proxy"_s, u"Send every request through this HTTP proxy (default: http_proxy)."_s,
         u"URL"_s},
        {u"waits"_s, u"Per-attempt waits in milliseconds (default 5000,60000)."_s, u"SHORT,LONG"_s},
        {u"vendor-host"_s, u"Primary host of the vendor server."_s, u"HOST"_s},
        {u"vendor-host2"_s, u"Secondary host of the vendor server."_s, u"HOST"_s},
    };
}

std::optional<QString> ApplyProgramOption(const QString& option, const QString& value) {
    if (option == u"--home"_s) {
        // mkpath also creates missing parent folders and succeeds when the folder already exists.
        // The folder is stored as an absolute path, so a later change of the working directory
        // does not move it.
        if (!QDir().mkpath(value)) {
            return u"Cannot use %1 as the program folder."_s.arg(value);
        }
        web::SetProgramFolder(QDir(value).absolutePath());
        return QString();
    }
    if (option == u"--proxy"_s) {
        // fromUserInput also accepts an address without a scheme, such as a bare host name. A
        // value that yields no host, an empty one for example, is refused.
        const QUrl proxy = QUrl::fromUserInput(value);
        if (!proxy.isValid() || proxy.host().isEmpty()) {
            return u"Not a proxy address: %1"_s.arg(value);
        }
        web::UseProxy(proxy);
        return QString();
    }
    if (option == u"--waits"_s) {
        const QStringList limits = value.split(u',');
        // value() gives "" past the end of the list, so reading never goes out of range. The size
        // check refuses "5000" and "1,2,3" whatever was read, and a wait of 0 is refused too.
        // "5000,60000" sets waits of 5 and 60 seconds.
        const auto shortWait = web::ReadWholeNumber(limits.value(0));
        const auto longWait = web::ReadWholeNumber(limits.value(1));
        if (limits.size() != 2 || !shortWait || !longWait || *shortWait < 1 || *longWait < 1) {
            return u"--waits takes two numbers of milliseconds: SHORT,LONG."_s;
        }
        web::SetWaitLimits(
            {std::chrono::milliseconds(*shortWait), std::chrono::milliseconds(*longWait)});
        return QString();
    }
    // Only the named host changes and the other keeps its current value, so the two options work
    // alone or together.
    const bool primary = option == u"--vendor-host"_s;
    if (primary || option == u"--vendor-host2"_s) {
        vendor::VendorHosts hosts = vendor::CurrentVendorHosts();
        (primary ? hosts.primary : hosts.secondary) = value;
        vendor::SetVendorHosts(hosts);
        return QString();
    }
    // For a name it does not know, this returns nothing rather than a problem, so a caller can try
    // other handlers.
    return std::nullopt;
}

QString ApplyProgramOptions(const QCommandLineParser& parser) {
    for (const QCommandLineOption& option : ProgramOptionList()) {
        // The loop stops at the first refused option in list order, and the options after it are
        // not applied. Every listed name is handled above, so value_or never has to turn an
        // unknown name into success.
        const QString name = option.names().constFirst();
        if (parser.isSet(name)) {
            const QString problem =
                ApplyProgramOption(u"--"_s + name, parser.value(name)).value_or(QString());
            if (!problem.isEmpty()) {
                return problem;
            }
        }
    }
    return QString();
}

} // namespace app
