/*
 * Builds a frameless waiting window, with or without its text, and starts the animation in the
 * constructor.
 */
#include "ui/AnimationWindow.h"
#include "ui/FramelessWindow.h"
#include "ui/Theme.h"
#include "ui_AnimationWindow.h"

#include <QMovie>

AnimationWindow::AnimationWindow(bool showText, QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::AnimationWindow>())
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // sets.
    setAttribute(Qt::WA_StyledBackground);
    theme::apply(this, theme::isDark());
    m_form->label->setVisible(showText);
    ui::placeOnPrimaryScreen(this, 52);
    m_movie = std::make_unique<QMovie>(QStringLiteral(":/images/Images/ProcessImage/SearchScan.gif"));
    // The label does not take ownership of the movie; m_movie keeps it alive.
    m_form->image_lbl->setMovie(m_movie.get());
    m_movie->start();
}

AnimationWindow::~AnimationWindow() = default;
