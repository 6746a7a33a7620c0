#pragma once
#include <QWidget>

#include <memory>

class QMovie;
namespace Ui { class AnimationWindow; }

// A small "Please Wait" window with a running animation, which no path opens.
class AnimationWindow : public QWidget {
    Q_OBJECT
public:
    explicit AnimationWindow(bool showText, QWidget *parent = nullptr);
    ~AnimationWindow() override;

private:
    std::unique_ptr<QMovie> m_movie;
    std::unique_ptr<Ui::AnimationWindow> m_form;
};
