// The help entry: the help manual the installation names for the interface language, opened
// only as a web address or as a document of the program folder.
#include "app/HelpManual.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SettingsLocations.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/WinPath.h"

#include <QDebug>
#include <QUrl>

using platform::Hive;
namespace winpath = platform::winpath;

namespace {
// The manual on the product's web site, when the installation names none.
constexpr const char *kBuiltInHelpAddress = "https://www.kestrova.com/help/";
// The documents the desktop may open as the manual; nothing that could run.
const char *const kDocumentTypes[] = {"pdf", "html", "chm"};

helpmanual::ProblemSink &helpSink()
{
    static helpmanual::ProblemSink sink;
    return sink;
}

bool webAddress(const QString &text, QUrl *url)
{
    *url = QUrl(text, QUrl::StrictMode);
    const QString scheme = url->scheme().toLower();
    return url->isValid() && !url->host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool documentType(const QString &path)
{
    const QString suffix = winpath::suffix(path);
    for (const char *type : kDocumentTypes)
        if (suffix.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

void helpmanual::setProblemSink(ProblemSink sink) { helpSink() = std::move(sink); }

void KestrovaFileEraser::OpenHelpManual()
{
    static const char *const codes[] = {"EN", "JP", "FR", "DE", "ES", "IT", "DU"};
    const int32_t language = storedSettings().m_languageIndex;
    const char *code = (language >= 1 && language <= 6) ? codes[language] : codes[0];
    const QString subKey = QStringLiteral("Software\\Korvane\\Kestrova File\\") + QString::fromLatin1(code);
    const QString name = QStringLiteral("Helpc");

    QString target = GetStringValue(Hive::CurrentUser, subKey, name).trimmed();
    if (target.isEmpty())
        target = ReadStringValue(Hive::CurrentUser, subKey, name).trimmed();
    if (target.isEmpty())
        target = platform::Settings(settingskeys::userKey()).value(QStringLiteral("HelpManualUrl")).toString().trimmed();
    if (target.isEmpty())
        target = QString::fromLatin1(kBuiltInHelpAddress);

    QString problem;
    QUrl url;
    if (webAddress(target, &url)) {
        if (!platform::desktop::openUrl(url))
            problem = tr("The help manual at %1 could not be opened.").arg(target);
    } else {
        // A document of the program folder, named by its path there or below it.
        const QString programDir = winpath::toNative(m_appDir);
        const QString path = winpath::clean(winpath::isAbsolute(target) ? target : winpath::join(programDir, target));
        if (!winpath::startsWith(path, programDir) || !documentType(path) || platform::fs::isLink(path))
            problem = tr("The help manual \"%1\" is not opened: only a web address or a PDF, HTML or CHM document "
                         "in the program folder can be the help manual.").arg(target);
        else if (!platform::fs::isFile(path))
            problem = tr("The help manual \"%1\" does not exist.").arg(path);
        else if (!platform::desktop::openFile(path))
            problem = tr("The help manual \"%1\" could not be opened.").arg(path);
    }
    if (problem.isEmpty())
        return;
    qWarning().noquote() << "Help manual:" << problem;
    if (helpSink())
        helpSink()(problem);
}
