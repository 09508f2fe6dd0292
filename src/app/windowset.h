// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class TAboutBox;
class TForm3;
class TFormStart;

// The program's three windows, created once in a fixed order and alive to the end. Each
// window knows the others it opens or returns to.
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
    TAboutBox *aboutBox() const { return m_aboutBox.get(); }
    TForm3 *form3() const { return m_form3.get(); }

private:
    std::unique_ptr<TFormStart> m_formStart;
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TForm3> m_form3;
};
