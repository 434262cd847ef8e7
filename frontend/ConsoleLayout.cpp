// The launcher's controls as laid out on the window: positions, sizes, fonts,
// captions and which show at the start. Pictures and labels are made in the
// order they are drawn (later ones on top); buttons and boxes come after, as
// windowed controls sit above every picture.

#include <QFont>
#include <QPalette>

#include "frontend/Console.h"
#include "frontend/StoredPictures.h"
#include "game/window/StripFont.h"

namespace vex {

namespace {

// Every picture starts hidden and is stretched to its bounds. A null content leaves the label
// without a pixmap, which is how Einde is made here.
QLabel* picture(QWidget* owner, const char* name, QRect bounds, const QPixmap& content) {
  auto* label = new QLabel(owner);
  label->setObjectName(name);
  label->setGeometry(bounds);
  label->setScaledContents(true);  // stretched
  if (!content.isNull()) label->setPixmap(content);
  label->hide();
  return label;
}

// Story lines are shown at once and take their size from their text through adjustSize, so only
// the top-left point is given.
QLabel* storyLine(QWidget* owner, const char* name, QPoint at, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), owner);
  label->setObjectName(name);
  label->setFont(fixedBold(11));
  label->move(at);
  label->adjustSize();
  return label;
}

// A caption wider than its place widens the control, so no caption is cut
// off whatever font the desktop gives.
void fitCaption(QWidget* control, QRect bounds) {
  // The geometry is set first so that the height from the layout holds. The control is only ever
  // widened, never shrunk. For example, a 113-wide button whose caption needs 130 pixels becomes
  // 130 wide and keeps its height of 49.
  control->setGeometry(bounds);
  const int needed = control->sizeHint().width();
  if (needed > bounds.width()) control->resize(needed, bounds.height());
}

// Buttons start hidden; each screen shows the ones it needs.
QPushButton* button(QWidget* owner, const char* name, QRect bounds, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), owner);
  b->setObjectName(name);
  fitCaption(b, bounds);
  b->hide();
  return b;
}

QCheckBox* checkBox(QWidget* owner, const char* name, QRect bounds, const char* caption) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), owner);
  box->setObjectName(name);
  fitCaption(box, bounds);
  box->hide();
  return box;
}

// The floor colours from low to high and how the stair kinds read.
constexpr const char* kLegend =
    "<b>Vloer</b>, laag naar hoog: "
    "<span style='color:#9a9a9a'>&#9633;</span>&nbsp;wit "
    "<span style='color:#e6c800'>&#9632;</span>&nbsp;geel "
    "<span style='color:#ff8c00'>&#9632;</span>&nbsp;oranje "
    "<span style='color:#e00000'>&#9632;</span>&nbsp;rood<br>"
    "<b>Trap</b> &quot;Wit -&gt; Geel&quot;: van de witte vloer omhoog naar de gele, "
    "in de stijgrichting";

// An editable drop-down box showing its prompt until something is chosen.
QComboBox* comboBox(QWidget* owner, const char* name, QRect bounds, const char* prompt,
                    std::initializer_list<const char*> items) {
  // The box is editable so that a prompt can stand in the edit field. NoInsert keeps typed text
  // from ever becoming an item.
  auto* box = new QComboBox(owner);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  for (const char* item : items) box->addItem(QString::fromUtf8(item));
  // No item is chosen at the start. The prompt is set after this line because choosing index -1
  // also sets the edit text.
  box->setCurrentIndex(-1);
  box->setEditText(QString::fromUtf8(prompt));
  box->setGeometry(bounds);
  box->hide();
  return box;
}

}  // namespace

void TForm3::createPictures() {
  // The heights of the pictures differ in what they cover: Einde at 760 runs past the 710-pixel
  // client height. Only Image2 shows at the start, as part of the story screen.
  Image1 = picture(this, "Image1", {0, 0, 1009, 132},
                   storedPicture(":/window/banner.jpg", QColor(40, 48, 40), 1024, 160));
  healthbalk = picture(this, "healthbalk", {248, 16, 233, 28},
                       storedPicture(":/window/healthbar.bmp", QColor(0, 255, 0), 8, 8));
  ammobalk =
      picture(this, "ammobalk", {480, 48, 0, 33}, storedPicture(":/window/ammobar.bmp", Qt::black, 8, 8));
  Einde = picture(this, "Einde", {0, 0, 1009, 760}, QPixmap());
  Image2 = picture(this, "Image2", {248, 368, 505, 337},
                   storedPicture(":/window/story.jpg", QColor(30, 40, 60), 500, 325));
  Image2->show();

  Score = new QLabel("Score", this);
  Score->setObjectName("Score");
  Score->setFont(fixedBold(13));
  Score->setGeometry(312, 96, 37, 16);
  Score->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Without an auto-filled background, the yellow Window colour set below would not be painted
  // behind the text.
  Score->setAutoFillBackground(true);
  QPalette colours = Score->palette();
  colours.setColor(QPalette::WindowText, QColor(0x80, 0, 0));  // maroon
  colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0));   // yellow
  Score->setPalette(colours);
  Score->hide();
}

void TForm3::createStory() {
  // The story lines are visible from the start. Together with Image2, Button7 and Button8 they
  // make up the first screen.
  Label1 = storyLine(this, "Label1", {288, 160}, "The year is 2109, Location: Earth, Maastricht-aan-zee");
  Label2 = storyLine(this, "Label2", {280, 216}, "The polar caps have melted, and the sky has turned toxic");
  Label3 = storyLine(this, "Label3", {240, 280},
                     "Mutants and zombies roam the land, killing everything in their path");
  Label4 = storyLine(this, "Label4", {280, 320}, "This science-experiment is the worlds only hope");
  Button7 = button(this, "Button7", {448, 512, 113, 49}, "Level laden");
  Button8 = button(this, "Button8", {448, 568, 113, 49}, "Zelf level maken");
  // Only the story screen's two choices show at the start; every other button stays hidden.
  Button7->show();
  Button8->show();
}

void TForm3::createToolPanel() {
  // All of the tool panel's controls start hidden. Whether the size choice alone or the whole
  // panel shows is decided later by ShowEditorStrip.
  ComboBox1 =
      comboBox(this, "ComboBox1", {192, 32, 121, 21}, "Kies levelgrootte", {"Klein", "Groot", "Heel groot"});
  Button1 = button(this, "Button1", {16, 8, 169, 41}, "Start level");
  Button6 = button(this, "Button6", {24, 64, 161, 41}, "Level opslaan");
  Button2 = button(this, "Button2", {312, 16, 81, 33}, "Startplaats");
  Button5 = button(this, "Button5", {432, 24, 81, 33}, "Finish");
  verhogen = checkBox(this, "verhogen", {192, 56, 129, 25}, "Verhogen");
  verlagen = checkBox(this, "verlagen", {192, 88, 145, 25}, "Verlagen");
  Muur = checkBox(this, "Muur", {344, 64, 105, 25}, "Muren plaatsen");
  Muurdel = checkBox(this, "Muurdel", {344, 88, 113, 25}, "Muren verwijderen");
  Button3 = button(this, "Button3", {536, 16, 113, 33}, "Trap plaatsen");
  stijgrichting = comboBox(this, "stijgrichting", {672, 24, 97, 21}, "stijgrichting",
                           {"Boven", "Onder", "Links", "Rechts"});
  traptype = comboBox(
      this, "traptype", {784, 24, 105, 21}, "kies type",
      {"Wit -> Geel", "Geel -> Oranje", "Oranje -> Rood", "Wit -> Oranje", "Geel -> Rood", "Wit -> Rood"});
  Button4 = button(this, "Button4", {536, 64, 113, 33}, "object plaatsen");
  objectkeuze = comboBox(this, "objectkeuze", {672, 72, 145, 21}, "kies object",
                         {"Zombie Startpunt", "Grote Kip Startpunt", "Slang Startpunt", "Doos",
                          "Deur horizontaal", "Deur verticaal"});
  Wissen = checkBox(this, "Wissen", {344, 112, 113, 25}, "Wissen");
  Wissen->setToolTip(
      QString::fromUtf8("Een klik (of een klik met de rechterknop) haalt weg wat op het vak staat"));
  requestText = new QLabel(this);
  requestText->setObjectName("requestText");
  requestText->setGeometry(536, 102, 290, 34);
  requestText->setWordWrap(true);
  requestText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  requestText->setTextFormat(Qt::RichText);
  // The request text is bold and maroon, the same colour as the score's text, and it wraps within
  // its 290 by 34 box.
  QPalette red = requestText->palette();
  red.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
  requestText->setPalette(red);
  QFont bold = requestText->font();
  bold.setBold(true);
  requestText->setFont(bold);
  requestText->hide();
  legend = new QLabel(this);
  legend->setObjectName("legend");
  legend->setTextFormat(Qt::RichText);
  legend->setText(QString::fromUtf8(kLegend));
  legend->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  legend->setWordWrap(true);
  // The legend sits at the right edge of the strip: 832 plus 175 ends at 1007, inside the
  // 1009-pixel client width.
  legend->setGeometry(832, 52, 175, 104);
  legend->hide();
}

// The loop's controls: hidden until the flows are set, so the launcher
// alone shows what it always showed.
void TForm3::createLoopControls() {
  // Button9 sits below Button8 at the same x and size. Button8 ends at 568 + 49 = 617, which
  // leaves a 7-pixel gap.
  Button9 = button(this, "Button9", {448, 624, 113, 49}, "Level bewerken");
  // Under the size choice: the place under "Level opslaan" is "Controleren".
  Button10 = button(this, "Button10", {192, 116, 121, 29}, "Level openen");
  // At y 790 these buttons lie below the 710-pixel client height and below Einde's 760 pixels.
  // They can only be seen once the window is made taller for the end screen.
  Button11 = button(this, "Button11", {392, 790, 113, 49}, "Opnieuw");
  Button12 = button(this, "Button12", {512, 790, 113, 49}, "Menu");
  Terug = new QLabel(QString::fromUtf8("Druk op een toets of klik om terug te gaan naar de editor"), this);
  Terug->setObjectName("Terug");
  // Terug shares the band below the end picture with Button11 and Button12, centred across 400
  // pixels starting at x 312.
  Terug->setGeometry(312, 800, 400, 20);
  Terug->setAlignment(Qt::AlignCenter);
  Terug->hide();
  Melding = new QLabel(this);
  Melding->setObjectName("Melding");
  // Where a waiting request's text stands; a note is short and rarely meets one.
  Melding->setGeometry(536, 116, 290, 20);
  // Melding shows only while a note is up; its text is set when a note arrives.
  Melding->hide();
}

// Only pointers are copied, so the editor works on the same widgets the launcher shows and owns
// none of them. The result is meaningful only after createToolPanel has run.
ToolPanelWidgets TForm3::toolPanel() const {
  ToolPanelWidgets panel;
  panel.ComboBox1 = ComboBox1;
  panel.Button1 = Button1;
  panel.Button2 = Button2;
  panel.Button3 = Button3;
  panel.Button4 = Button4;
  panel.Button5 = Button5;
  panel.Button6 = Button6;
  panel.Muur = Muur;
  panel.Muurdel = Muurdel;
  panel.verhogen = verhogen;
  panel.verlagen = verlagen;
  panel.stijgrichting = stijgrichting;
  panel.traptype = traptype;
  panel.objectkeuze = objectkeuze;
  panel.Wissen = Wissen;
  panel.requestText = requestText;
  panel.legend = legend;
  return panel;
}

}  // namespace vex
