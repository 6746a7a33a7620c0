/*
 * Logs a user in to and out of a cloud account and shows the outcome in a status label, two
 * buttons and three fields. A login runs in stages, and a failure at one ends it: the address must
 * match a known API base, the service must answer a ping, and the account must be accepted. Only
 * then are the user settings written. Login and logout both write the settings and set
 * m_cloudConnected before they emit cloudLoginStatusChanged, so a receiver can rely on either.
 */
#include "ui/ConnectCloud.h"

#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/SettingsLocations.h"
#include "cloud/CloudInstallation.h"
#include "platform/ProtectedData.h"
#include "platform/TestEvents.h"
#include "platform/Settings.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"
#include "ui/UiDiagnostics.h"
#include "ui/WindowPlacement.h"
#include "ui_ConnectCloud.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {
constexpr int kProductId = 3;

// Both texts are looked up in the "QObject" context, so callers have to mark them with
// QT_TRANSLATE_NOOP under that same context to have them translated.
QString headline(const char *head, const char *body)
{
    return QStringLiteral("<span style='color:%1; font-weight:bold;'>").arg(theme::headlineColour())
         + QCoreApplication::translate("QObject", head) + QStringLiteral("</span><br>")
         + QCoreApplication::translate("QObject", body);
}
} // namespace

// Inside this class the member ui hides the namespace of the same name, so the namespace's
// functions are called as ::ui.
ConnectCloud::ConnectCloud(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ConnectCloud>())
{
    qCDebug(lcUi) << "ConnectCloud setupUi";
    ui->setupUi(this);
    qCDebug(lcUi) << "ConnectCloud setupUi1";
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    ::ui::setRoundedShape(this, 12);   // the card's rounded corners without a compositor
    // The size has to be fixed before CenterOnScreen, which computes the position from the current
    // width and height.
    setFixedSize(470, 280);
    CenterOnScreen();
    ui->Application_logo->hide();
    ui->Cloud_Url_textEdit->setReadOnly(true);
    ui->Cloud_Url_textEdit->setText(CloudInstallation::read().productionDomain);
    ui->Cloud_Status_textLabel->setTextFormat(Qt::PlainText);   // a service's text is shown as text
    theme::apply(this, theme::isDark());
    UpdateLoginState();
    hide();
}

ConnectCloud::~ConnectCloud() = default;

QString ConnectCloud::storedPassword()
{
    const QString stored = platform::Settings(settingskeys::userKey()).value(QStringLiteral("CloudPassword")).toString();
    QString plain;
    // A failure is reported as an empty password, not as an error. ApplyTheme then treats the
    // account as not connected, while UpdateLoginState can still go by the user id alone.
    if (!platform::secrets::unprotect(stored, &plain)) {
        qCWarning(lcUi) << "ConnectCloud: the stored cloud password cannot be read; it counts as not stored";
        return QString();
    }
    return plain;
}

void ConnectCloud::CenterOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect r = screen->geometry();
    // The window sits 30 pixels below the middle: on a screen of 1920 by 1080 its size of 470 by
    // 280 gives x = 725 and y = 400 + 30 = 430.
    move((r.width() - width()) / 2, (r.height() - height()) / 2 + 30);
}

void ConnectCloud::showState(Shown state, const QString &text)
{
    // The names are indexed by the number of the state, so their order must match the enumerators
    // of Shown.
    static const char *const names[] = {"connected", "notConnected", "rejected"};
    QLabel *label = ui->Cloud_Status_textLabel;
    label->setProperty("state", QString::fromLatin1(names[int(state)]));
    // The text argument is used for Rejected only; the other two states have fixed, translated
    // words.
    label->setText(state == Shown::Connected      ? tr("Connected")
                   : state == Shown::NotConnected ? tr("Not Connected")
                                                  : text);
    // Qt does not evaluate style sheet rules again when a property they select on changes, so the
    // label is repolished after the new state is set.
    theme::repolish(label);
}

void ConnectCloud::showButtons(bool connected)
{
    // Exactly one of the two buttons is left visible, so the user can only take the step that fits
    // the state.
    ui->Cloud_Logout_btn->setVisible(connected);
    ui->Cloud_Login_btn->setVisible(!connected);
}

void ConnectCloud::enableFields(bool enabled)
{
    for (QLineEdit *field : {ui->Cloud_Url_textEdit, ui->Cloud_UserID_textEdit, ui->Cloud_Pwd_LineEdit})
        field->setEnabled(enabled);
}

int ConnectCloud::message(const QString &title, const QString &text, int icon, int buttons)
{
    MassageBoxDlg box(title, text, icon, unsigned(buttons), this);
    ::ui::CenterOnWidget(this, &box);
    // exec returns only when the box is closed, so whatever follows a call of message waits for
    // the user.
    return box.exec();
}

void ConnectCloud::UpdateLoginState()
{
    const QString id = platform::Settings(settingskeys::userKey()).value(QStringLiteral("CloudUserId")).toString();
    const QString password = storedPassword();
    ui->Cloud_UserID_textEdit->setText(id);
    ui->Cloud_Pwd_LineEdit->setText(password);
    // One stored value is enough here, while ApplyTheme asks for both: an id without a readable
    // password shows as connected after this method and as not connected after ApplyTheme.
    const bool connected = !id.isEmpty() || !password.isEmpty();
    showState(connected ? Shown::Connected : Shown::NotConnected);
    ui->Cloud_Logout_btn->setText(tr("Logout"));
    ui->Cloud_Login_btn->setText(tr("Login"));
    showButtons(connected);
}

void ConnectCloud::ApplyTheme()
{
    theme::apply(this, theme::isDark());
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    StoredSettings &stored = s->storedSettings();
    // The stored account is loaded into the service object first; the test and the fields below
    // then read it from there.
    stored.setCloudAccount(platform::Settings(settingskeys::userKey()).value(QStringLiteral("CloudUserId")).toString(),
                           storedPassword());
    const bool connected = !stored.m_cloudUserId.isEmpty() && !stored.m_cloudPassword.isEmpty();
    ui->Cloud_UserID_textEdit->setText(connected ? stored.m_cloudUserId : QString());
    ui->Cloud_Pwd_LineEdit->setText(connected ? stored.m_cloudPassword : QString());
    // The flag is raised here but not lowered: without a complete account it keeps the value it
    // had.
    if (connected)
        s->m_cloudConnected = 1;
    showState(connected ? Shown::Connected : Shown::NotConnected);
    showButtons(connected);
    enableFields(!connected);
}

void ConnectCloud::on_pushButton_close_clicked() { close(); }

void ConnectCloud::on_Cloud_Login_btn_clicked()
{
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    StoredSettings &stored = s->storedSettings();
    const CloudInstallation installation = CloudInstallation::read();
    const QString domain = ui->Cloud_Url_textEdit->text();
    const QString selected = installation.apiBaseForDomain(domain);
    // An empty result leaves the API address already held in place, and the next test judges that
    // one.
    if (!selected.isEmpty())
        stored.setCloudApiUrl(selected);
    // Only the installation's production or test base gets past this point, so no request is sent
    // to another address.
    if (stored.m_cloudApiUrl.isEmpty()
        || (stored.m_cloudApiUrl != installation.productionApiBase() && stored.m_cloudApiUrl != installation.testApiBase())) {
        message(tr("Invalid URL"), tr("You have entered an invalid web URL. Failed to connect to Cloud."), 1, 0);
        return;
    }
    // The typed account goes into the service object before it is checked, as the account check
    // below takes it from there. The user settings stay unchanged until the service has accepted
    // it.
    stored.setCloudAccount(ui->Cloud_UserID_textEdit->text(), ui->Cloud_Pwd_LineEdit->text());
    stored.setCloudUrl(domain);

    const KestrovaCloudService::Options options = KestrovaCloudService::optionsFromSettings();
    // The second Ping is a retry: && sends it only when the first reply is empty, and the login
    // gives up when both are.
    if (KestrovaCloudService::Ping(options).isEmpty() && KestrovaCloudService::Ping(options).isEmpty()) {
        qCWarning(lcUi) << "ConnectCloud: the cloud reporting service does not answer";
        message(tr("Connect to cloud"), tr("Unable to connect."), 0, 0);
        return;
    }
    int status = 0;
    const QString reply =
        KestrovaCloudService::CheckCloudLogin(stored.m_cloudUserId, stored.m_cloudPassword, kProductId, options, &status);
    const bool accepted = KestrovaCloudService::IsLoginAccepted(status, reply);
    // Only the outcome: the reply may carry account data.
    qCDebug(lcUi) << "ConnectCloud: account check" << status << (accepted ? "accepted" : "refused");
    testevents::emitEvent(QStringLiteral("account check"),
                          QStringLiteral("%1 %2").arg(status).arg(accepted ? QStringLiteral("accepted") : QStringLiteral("refused")));
    if (!accepted) {
        s->m_cloudConnected = 0;
        // The service's rejection, in English or as the catalogue words it.
        static const char *const rejection = QT_TR_NOOP("Either user ID or Password is not correct");
        // A reply with status 200 that holds the known rejection appears in the status label in
        // the service's own words. Other failures get a general message, so an unexpected reply is
        // not shown to the user.
        if (status == 200 && (reply.contains(QLatin1String(rejection)) || reply.contains(tr(rejection))))
            showState(Shown::Rejected, reply.trimmed());
        else
            message(tr("Connect to cloud"), tr("Unable to connect."), 0, 0);
        return;
    }
    platform::Settings settings(settingskeys::userKey());
    settings.setValue(QStringLiteral("Connected"), 1);
    settings.setValue(QStringLiteral("CloudURL"), domain);
    settings.setValue(QStringLiteral("CloudUserId"), stored.m_cloudUserId);
    // storedPassword reverses this protection when the account is read back.
    settings.setValue(QStringLiteral("CloudPassword"), platform::secrets::protect(stored.m_cloudPassword));
    // The values are written out before the signal below, so a receiver that reads the settings
    // finds the new account.
    settings.sync();
    s->m_cloudConnected = 1;
    showState(Shown::Connected);
    message(tr("Connect to Cloud"),
            headline(QT_TRANSLATE_NOOP("QObject", "Login Successful"),
                     QT_TRANSLATE_NOOP("QObject", "You have successfully logged in to your cloud account.")),
            0, 0);
    emit cloudLoginStatusChanged(true);
    showButtons(true);
    enableFields(false);
}

void ConnectCloud::on_Cloud_Logout_btn_clicked()
{
    const int answer = message(tr("Logout"),
                               headline(QT_TRANSLATE_NOOP("QObject", "Confirm Logout"),
                                        QT_TRANSLATE_NOOP("QObject", "Are you sure you want to logout of your cloud account?")),
                               2, 6);
    // Any answer but Yes leaves the settings, the flag and the fields as they are.
    if (answer != MassageBoxDlg::ResultYes)
        return;
    qCDebug(lcUi) << "Yes was clicked";
    testevents::emitEvent(QStringLiteral("logged out"));
    platform::Settings settings(settingskeys::userKey());
    settings.setValue(QStringLiteral("Connected"), 0);
    settings.setValue(QStringLiteral("CloudURL"), QString());
    // The value is emptied, not removed; an empty user id is enough for ApplyTheme to count the
    // account as not connected.
    settings.setValue(QStringLiteral("CloudUserId"), QString());
    settings.setValue(QStringLiteral("CloudPassword"), QString());
    settings.sync();
    KestrovaFileEraser::getInstance()->m_cloudConnected = 0;
    ui->Cloud_UserID_textEdit->clear();
    ui->Cloud_Pwd_LineEdit->clear();
    showState(Shown::NotConnected);
    showButtons(false);
    emit cloudLoginStatusChanged(false);
    ui->Cloud_Login_btn->setText(tr("Login"));
    // A login had disabled the fields, so they are opened again for the next account.
    enableFields(true);
}

void ConnectCloud::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
    QWidget::mousePressEvent(event);
}

void ConnectCloud::mouseMoveEvent(QMouseEvent *event)
{
    // The base class gets a move only when the drag did not use it, whereas it gets every press.
    if (!m_drag.move(this, event))
        QWidget::mouseMoveEvent(event);
}
