/*
 * Fills a frameless modal dialog with product and system facts, and turns a support address stored
 * per language into a link once it has passed a strict check. The constructor sets
 * m_supportAddress before it calls ApplyTheme, because ApplyTheme builds the link's HTML from it.
 * A click on the link comes back to OpenUrlCallback, which checks the address again before the
 * desktop opens it.
 */
#include "ui/About.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SystemFacts.h"
#include "app/SettingsLocations.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"
#include "ui/Theme.h"
#include "ui/UiDiagnostics.h"
#include "ui_About.h"

#include <QMouseEvent>

namespace {
// The sub-key and value suffix of the support address by language index.
const char *const kSupportCodes[] = {"EN", "JP", "FR", "DE", "ES", "IT", "DU"};
// The product's web site, which serves the licence agreement page.
const char *const kProductSite = "https://www.kestrova.com";

// An index outside 0 to 6 falls back to entry 0, so a bad setting cannot read past the array: 3
// gives "DE", while 7 and -1 give "EN". The bound is written out and has to follow the length of
// kSupportCodes.
QString supportCode(int languageIndex)
{
    return QString::fromLatin1(kSupportCodes[languageIndex >= 0 && languageIndex <= 6 ? languageIndex : 0]);
}
} // namespace

About::About(QWidget *parent) : QDialog(parent), m_form(std::make_unique<Ui::About>())
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    ui::setRoundedShape(this, 12);

    KestrovaFileEraser *service = KestrovaFileEraser::getInstance();
    m_form->Company_name_lbl->setText(QStringLiteral("Kestrova File Eraser"));
    m_form->product_versionto_lbl->setText(QStringLiteral(KVF_PRODUCT_VERSION));
    m_form->os_name_lbl->setText(displayedOsName(service->systemFacts().m_osName));
    m_form->osversion_name_lbl->setText(service->systemFacts().m_osVersion.trimmed());

    const QString code = supportCode(service->storedSettings().m_languageIndex);
    // The code is used twice: for language index 2 this reads the value SupportLink_FR below the
    // sub-key FR.
    const QString stored = platform::Settings(settingskeys::installKey() + QLatin1Char('\\') + code)
                               .value(QStringLiteral("SupportLink_") + code)
                               .toString();
    m_supportAddress = acceptedSupportAddress(stored);
    // A value that was never stored also gives an empty address, but only a refused one is logged.
    if (!stored.isEmpty() && m_supportAddress.isEmpty())
        qCWarning(lcUi).noquote() << "About: the support address is not an https: or mailto: address:" << stored;
    m_form->Contactus_lbl->setTextFormat(Qt::RichText);
    m_form->Contactus_lbl->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_form->Contactus_lbl->setOpenExternalLinks(false);   // links go through OpenUrlCallback
    m_form->Contactus_lbl->setFocusPolicy(Qt::NoFocus);
    connect(m_form->Contactus_lbl, &QLabel::linkActivated, this, &OpenUrlCallback);
    ApplyTheme();

    ui::placeOnPrimaryScreen(this);
}

About::~About() = default;

void About::ApplyTheme()
{
    const bool dark = theme::index() == 1;
    theme::apply(this, dark);
    // The colour is written into the anchor itself, so the text is rebuilt at each theme change.
    m_form->Contactus_lbl->setText(supportLinkHtml(m_supportAddress, tr("Contact Support"), dark));
}

QString About::displayedOsName(const QString &osName)
{
    // remove changes the string in place, hence the copy of the argument.
    return QString(osName).remove(QStringLiteral("Microsoft "), Qt::CaseSensitive).trimmed();
}

QUrl About::acceptedSupportAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // Text without a scheme, such as "support/page", parses as a valid relative URL, so validity
    // alone is not enough.
    if (!url.isValid() || url.isRelative())
        return {};
    const QString scheme = url.scheme().toLower();
    // A user name in front of the host is refused, since it can make a link seem to lead to
    // another host.
    if (scheme == QLatin1String("https") && !url.host().isEmpty() && url.userInfo().isEmpty())
        return url;
    // In a mailto: URL the mail address is the path, so the path must be filled and the host
    // empty.
    if (scheme == QLatin1String("mailto") && !url.path().isEmpty() && url.host().isEmpty())
        return url;
    return {};
}

QString About::supportLinkHtml(const QUrl &address, const QString &linkText, bool dark)
{
    // One arg call with three values replaces the markers in a single pass, so a "%20" or "%3"
    // inside the encoded address is not taken for a marker.
    return QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:underline;\">%3</a>")
        .arg(address.toString(QUrl::FullyEncoded).toHtmlEscaped(), theme::headlineColour(dark), linkText.toHtmlEscaped());
}

QUrl About::licencePage() { return QUrl(QString::fromLatin1(kProductSite) + QStringLiteral("/eula.php")); }

void About::on_m_close_btn_clicked() { close(); }

void About::on_m_eula_btn_clicked() { platform::desktop::openUrl(licencePage()); }

void About::mousePressEvent(QMouseEvent *event) { m_drag.press(this, event); }

void About::mouseMoveEvent(QMouseEvent *event) { m_drag.move(this, event); }

void OpenUrlCallback(const QString &link)
{
    // The link arrives as plain text from the label; an empty or refused one ends here without a
    // message.
    const QUrl url = About::acceptedSupportAddress(link);
    if (!url.isEmpty())
        platform::desktop::openUrl(url);
}
