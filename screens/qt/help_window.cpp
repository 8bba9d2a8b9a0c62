/*
 * Keeps one help window for the whole program, showing an HTML manual from the Qt resources that
 * is picked by language and scrolled to a topic anchor. An application-wide event filter catches
 * F1, works out the window it was pressed in, maps that window to a topic through HelpTopicOf, and
 * opens the help there. OpenHelp makes the window on first use and moves it under whichever modal
 * window is waiting. ShowTopic remembers the topic, so a language change can reword the window and
 * reload the same place in the other manual.
 */
#include "screens/qt/help_window.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/game_window.h"
#include "platform/qt/tool_tips.h"
#include "platform/qt/twips.h"

namespace pg {
namespace {

// The contents anchor is the fallback topic and the help topic of every tip in this window.
constexpr const char* kContents = "contents";

// Answers F1 before any window sees it (the stable's key gate and a text box would keep it);
// the press goes no further.
class HelpKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Events other than an F1 press pass on untouched.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
      return QObject::eventFilter(watched, event);
    // The key reaches the window system's window first, or a control directly.
    const QWidget* where = qobject_cast<QWidget*>(watched);
    // When the watched object is a QWindow and not a widget, the widget behind it is found through
    // its native window id.
    if (const auto* window = qobject_cast<QWindow*>(watched); window != nullptr && where == nullptr)
      where = QWidget::find(window->winId());
    // Failing both, the active window decides the topic.
    if (where == nullptr) where = QApplication::activeWindow();
    OpenHelp(HelpTopicOf(where));
    // Returning true consumes the press, so no window or text box receives F1.
    return true;
  }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmHelp"));
  Worded(this, QtText("HelpWindow", "ヘルプ"));
  setFont(GameFont(11.25));
  resize(720, 600);

  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("txtManual"));
  // Links are followed inside the browser, and none are handed to the system's browser.
  text_->setOpenLinks(true);
  text_->setOpenExternalLinks(false);

  auto* contents = Worded(new QPushButton(this), QtText("HelpWindow", "目次"));
  contents->setObjectName(QStringLiteral("cmdContents"));
  // An empty topic makes ShowTopic fall back to the contents.
  connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(QString()); });
  auto* back = Worded(new QPushButton(this), QtText("HelpWindow", "戻る"));
  back->setObjectName(QStringLiteral("cmdBack"));
  connect(back, &QPushButton::clicked, text_, &QTextBrowser::backward);
  // Back is enabled only while the browser has history to return to.
  connect(text_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  back->setEnabled(false);
  auto* close = Worded(new QPushButton(this), QtText("HelpWindow", "閉じる"));
  close->setObjectName(QStringLiteral("cmdClose"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  SetToolTips();
}

void HelpWindow::SetToolTips() {
  const auto tip = [this](const char* name, Tip tip) { SetTip(*this, name, tip); };
  tip("txtManual",
      {QtText("HelpWindow", "ゲームの説明書です。青い文字の見出しを押すと、その説明へ移ります。"),
       kContents});
  tip("cmdContents", {QtText("HelpWindow", "説明書の目次に戻ります。"), kContents});
  tip("cmdBack", {QtText("HelpWindow", "ひとつ前に読んでいた所に戻ります。"), kContents});
  tip("cmdClose",
      {QtText("HelpWindow", "ヘルプを閉じます。F1でいつでもまた開けます。"), kContents});
}

void HelpWindow::ShowTopic(const QString& topic) {
  // topic_ is kept so that a language change, and HelpTopicOf pressed inside the manual, return to
  // the same place.
  topic_ = topic.isEmpty() ? QString::fromLatin1(kContents) : topic;
  // Appended to "qrc", the resource path gives a URL such as qrc:/help/manual_ja.html.
  QUrl url(QStringLiteral("qrc") + ManualPath(CurrentLanguage()));
  url.setFragment(topic_);
  text_->setSource(url);
  text_->scrollToAnchor(topic_);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Escape leaves the manual, as it leaves every dialog of the game.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Reword(*this);
    // The old history points into the other language's manual, so it is dropped before the reload.
    text_->clearHistory();
    ShowTopic(topic_);
  }
  QWidget::changeEvent(event);
}

QString ManualPath(Language language) {
  // Every language other than English gets the Japanese manual.
  return language == Language::English ? QStringLiteral(":/help/manual_en.html")
                                       : QStringLiteral(":/help/manual_ja.html");
}

QString HelpTopic(FormId form) {
  switch (form) {
    case FormId::Title:
      return QStringLiteral("title");
    case FormId::Main:
    case FormId::Msg:
      return QStringLiteral("stable");
    case FormId::Race:
      return QStringLiteral("race");
    case FormId::Selling:
      return QStringLiteral("auction");
    case FormId::Service:
      return QStringLiteral("stud");
    case FormId::Name:
      return QStringLiteral("naming");
    case FormId::HorseData:
      return QStringLiteral("horse-record");
    case FormId::FarmData:
      return QStringLiteral("farm-record");
    case FormId::Program:
      return QStringLiteral("calendar");
    case FormId::Old:
    case FormId::OldStart:
      return QStringLiteral("exhibition");
    case FormId::History:
      return QStringLiteral("farm-history");
    case FormId::Backup:
      return QStringLiteral("backups");
    case FormId::Overview:
      return QStringLiteral("commands");
    case FormId::Count:
      break;
  }
  // Count and any form with no case here, FormId::Month among them, open at the contents.
  return QString::fromLatin1(kContents);
}

QString HelpTopicOf(const QWidget* window) {
  // The walk goes up the parents, and the first game window, help window or settings window found
  // decides. A label inside the farm career dialog, for instance, gives "farm-record".
  for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
    if (const auto* game = dynamic_cast<const GameWindow*>(w)) return HelpTopic(game->form().Id());
    if (const auto* help = dynamic_cast<const HelpWindow*>(w)) return help->Topic();
    if (w->objectName() == QLatin1String("frmSettings")) return QStringLiteral("settings");
  }
  return QString::fromLatin1(kContents);
}

namespace {

// One manual for the program.
QPointer<HelpWindow>& TheHelp() {
  // QPointer turns null when the window is deleted, so the next OpenHelp builds a new one.
  static QPointer<HelpWindow> help;
  return help;
}

}  // namespace

HelpWindow* ShownHelp() {
  return TheHelp().data();
}

HelpWindow& OpenHelp(const QString& topic) {
  // A window that waits for the player blocks every other window but its own children, so the
  // manual becomes one of its children while it waits.
  QPointer<HelpWindow>& help = TheHelp();
  // With no modal window waiting this is null, and the manual becomes a top-level window.
  QWidget* waiting = QApplication::activeModalWidget();
  if (help == nullptr) {
    help = new HelpWindow(waiting);
    // Closing only hides it; it goes with the program, or with the window it was opened over.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, help, &QObject::deleteLater);
    // The window is centred on the primary screen only when it is first made; later openings keep
    // where the player left it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      help->move(screen->availableGeometry().center() - help->rect().center());
  }
  // The window moves under a new owner only when the owner differs and the manual is not itself
  // the modal window. Its geometry is saved first and put back after setParent, and show() below
  // makes it visible again, since setParent hides a widget.
  if (help->parentWidget() != waiting && help.data() != waiting) {
    const QRect where = help->geometry();
    help->setParent(waiting, Qt::Window);
    help->setGeometry(where);
  }
  help->ShowTopic(topic);
  help->show();
  help->raise();
  help->activateWindow();
  return *help;
}

void InstallHelpKey() {
  // The filter is made once, owned by the application, and never removed.
  static HelpKey* key = nullptr;
  if (key != nullptr) return;
  key = new HelpKey(qApp);
  qApp->installEventFilter(key);
}

}  // namespace pg
