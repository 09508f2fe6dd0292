// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class PracticeWindow;
class ProgressWindow;
class TAboutBox;
class TForm3;
class TFormStart;

namespace practice {
class PracticeData;
}

// The program's three windows, alive to the end. The main window is built at once; the info
// and test windows the first time they are opened, so start-up waits only for what it shows.
// Each window knows the others it opens or returns to.
class WindowSet final
{
public:
    // Application-wide settings the windows rely on; call once the application exists.
    static void prepareApplication();

public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    TFormStart *formStart() const { return m_formStart.get(); }
    // Built, hidden, on the first call.
    TAboutBox *aboutBox();
    TForm3 *form3();
    PracticeWindow *practiceWindow();
    ProgressWindow *progressWindow();
    // The bank, the progress file and the clock the practice windows share.
    practice::PracticeData &practiceData();

    // Whether the window has been built yet.
    bool hasAboutBox() const { return m_aboutBox != nullptr; }
    bool hasForm3() const { return m_form3 != nullptr; }
    bool hasPracticeWindow() const { return m_practiceWindow != nullptr; }

private:
    // Declared first, so the main window is destroyed last, after the windows that know it.
    std::unique_ptr<TFormStart> m_formStart;
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<practice::PracticeData> m_practiceData;
    std::unique_ptr<PracticeWindow> m_practiceWindow;
    std::unique_ptr<ProgressWindow> m_progressWindow;
};
