#pragma once
#include <QString>

class QWidget;

// The primary screen's device pixel ratio, stored by main at start and again by the main
// window; windows choose their "100DPI"/"125DPI" images by exact comparison with it.
extern double g_devicePixelRatio;

// The program's light and dark looks. Every window and page has one style sheet per theme,
// a resource ":/styles/<Class>.light.qss" and ":/styles/<Class>.dark.qss"; a window applies
// the sheet of its class when it is built and again when the theme changes:
//
//   theme::apply(this, theme::isDark());          // in the constructor or ApplyTheme
//   button->setProperty("look", "filled");        // variants are chosen by the sheet's
//                                                 // [look="..."] selectors, not in code
//
// Colours live in the sheets only; message texts that embed the headline colour take it from
// headlineColour().
namespace theme {

// The stored theme index of the service ("KVF_Theme"): 1 dark, 0 light. Windows that treat
// every non-zero value as dark use isDark(); those that know only 1 compare index() == 1.
int index();
bool isDark();

// The text of a class's sheet for a theme; "" when the class has none.
QString styleSheet(const QString &className, bool dark);
// Sets the sheet of the widget's class (its meta-object's class name) for the theme.
void apply(QWidget *widget, bool dark);

// Applies again the rules of the sheets that select by the widget's properties, after one
// of them changed.
void repolish(QWidget *widget);

// The colour of a message's bold headline: "#ffffff" dark, "#175C9F" light.
QString headlineColour(bool dark);
QString headlineColour();                 // for the stored theme

// The toolkit palette behind every window: windows without a sheet of their own (the
// toolkit's boxes, dialogs not restyled yet) follow it.
void applyProgramPalette(bool dark);

// Image variants by device pixel ratio, compared exactly.
enum class RatioStep { Exactly100, Exactly125, Other };
RatioStep ratioStep(double ratio);
RatioStep ratioStep();                    // of g_devicePixelRatio
// Stores the primary screen's ratio in g_devicePixelRatio (unchanged without a screen).
void storeDevicePixelRatio();

} // namespace theme
