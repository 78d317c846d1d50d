// A manual demo of the Win32 UI host: two panels, image buttons with caption labels, a check
// image, text boxes, a 50,000-row list view and a ticking clock. Events go to uidemo.log.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "platform/win32/win32_ui.h"

namespace {

using hw::ui::Control;
using hw::ui::ControlSpec;
using hw::ui::Event;
using hw::ui::Kind;

const hw::ui::FormSpec kDemoSpec{"frmDemo", "Hushwing UI demo", 640, 420, "bg_main"};

const ControlSpec kDemoLayout[] = {
    {Kind::Image, "imgButtonUp", nullptr, {0, 0, 95, 22}, "", "", "button_up", hw::ui::kHidden},
    {Kind::Image, "imgButtonDown", nullptr, {0, 0, 95, 22}, "", "", "button_down", hw::ui::kHidden},
    {Kind::Image, "imgCheckOn", nullptr, {0, 0, 12, 12}, "", "", "check_on", hw::ui::kHidden},
    {Kind::Image, "imgCheckOff", nullptr, {0, 0, 12, 12}, "", "", "check_off", hw::ui::kHidden},
    {Kind::Label,
     "labTitle",
     nullptr,
     {12, 14, 300, 22},
     "Hushwing UI demo",
     "",
     "",
     hw::ui::kHeading | hw::ui::kWhiteText},
    {Kind::Image, "imgClose", nullptr, {610, 8, 21, 21}, "", "Close", "close"},
    {Kind::Image, "cmdPanelA", nullptr, {20, 60, 95, 22}, "", "Show the controls", "button_down"},
    {Kind::Label,
     "labcmdPanelA",
     nullptr,
     {20, 60, 95, 22},
     "Controls",
     "Show the controls",
     "",
     hw::ui::kCenter},
    {Kind::Image, "cmdPanelB", nullptr, {20, 90, 95, 22}, "", "Show the big list", "button_up"},
    {Kind::Label,
     "labcmdPanelB",
     nullptr,
     {20, 90, 95, 22},
     "Big list",
     "Show the big list",
     "",
     hw::ui::kCenter},
    {Kind::Label, "labClock", nullptr, {20, 396, 300, 16}, "", "", ""},
    {Kind::Timer, "Timer1", nullptr, {}, "", "", "", hw::ui::kNone, 500},
    {Kind::Panel, "panA", nullptr, {140, 60, 480, 320}, "", "", "bg_panel"},
    {Kind::Frame, "fraCounter", "panA", {10, 10, 300, 120}, "Counter"},
    {Kind::Image, "cmdCount", "panA", {20, 35, 95, 22}, "", "", "button_up"},
    {Kind::Label, "labcmdCount", "panA", {20, 35, 95, 22}, "Count", "", "", hw::ui::kCenter},
    {Kind::Label, "labCount", "panA", {130, 38, 170, 16}, "Clicked 0 times", "", "", hw::ui::kBold},
    {Kind::Image, "cmdMessage", "panA", {330, 35, 95, 22}, "", "Open a modal window", "button_up"},
    {Kind::Label,
     "labcmdMessage",
     "panA",
     {330, 35, 95, 22},
     "Message...",
     "Open a modal window",
     "",
     hw::ui::kCenter},
    {Kind::Image, "chkOption", "panA", {20, 75, 12, 12}, "", "", "check_off"},
    {Kind::Label, "labOption", "panA", {38, 74, 200, 16}, "A check image"},
    {Kind::TextBox, "txtName", "panA", {10, 145, 200, 20}},
    {Kind::TextBox, "txtPass", "panA", {220, 145, 120, 20}, "", "", "", hw::ui::kPassword},
    {Kind::Label, "labEcho", "panA", {10, 172, 400, 16}, "You typed: "},
    {Kind::Label,
     "labLong",
     "panA",
     {10, 195, 300, 60},
     "A long message text that wraps inside its label, as the message box shows it, over "
     "several lines without a background of its own.",
     "",
     "",
     hw::ui::kMultiLine},
    {Kind::Label,
     "labLink",
     "panA",
     {10, 265, 200, 16},
     "A link label",
     "A tooltip",
     "",
     hw::ui::kLink},
    {Kind::Panel, "panB", nullptr, {140, 60, 480, 320}, "", "", "bg_panel", hw::ui::kHidden},
    {Kind::ListView, "lvBig", "panB", {10, 10, 460, 260}},
    {Kind::Image, "cmdJump", "panB", {10, 285, 95, 22}, "", "", "button_up"},
    {Kind::Label, "labcmdJump", "panB", {10, 285, 95, 22}, "Go to 40000", "", "", hw::ui::kCenter},
    {Kind::Label, "labSel", "panB", {120, 288, 300, 16}, "Selected: none"},
};

const hw::ui::FormSpec kMessageSpec{"frmMsg", "Hushwing", 300, 120, "bg_dialog"};

const ControlSpec kMessageLayout[] = {
    {Kind::Label,
     "labMessage",
     nullptr,
     {12, 40, 276, 40},
     "A modal window: Enter, Space or Ok closes it.",
     "",
     "",
     hw::ui::kMultiLine | hw::ui::kCenter},
    {Kind::Image, "cmdOk", nullptr, {102, 88, 95, 22}, "", "", "button_up"},
    {Kind::Label, "labcmdOk", nullptr, {102, 88, 95, 22}, "Ok", "", "", hw::ui::kCenter},
};

class MessageForm : public hw::ui::Form {
  public:
    explicit MessageForm(hw::ui::IUiHost& host) : Form(host, kMessageSpec, kMessageLayout) {}

  protected:
    void OnEvent(Control& control, Event event, const hw::ui::EventArgs&) override {
        Control& button = Get("cmdOk");
        if (event == Event::MouseDown) {
            button.SetPicture("button_down");
        } else if (event == Event::MouseUp) {
            button.SetPicture("button_up");
        } else if (event == Event::Click && control.Name().find("cmdOk") != std::string::npos) {
            Unload(hw::ui::UnloadMode::ProgramCode);
        }
    }
    void Form_KeyDown(int key) override {
        if (key == hw::ui::kVkReturn || key == hw::ui::kVkSpace) {
            Unload(hw::ui::UnloadMode::ProgramCode);
        }
    }
    void Form_MouseMove(const hw::ui::EventArgs& args) override {
        if (args.button == 1) {
            BeginDrag();
        }
    }
};

class DemoForm : public hw::ui::Form {
  public:
    DemoForm(hw::ui::IUiHost& host, std::FILE* log)
        : Form(host, kDemoSpec, kDemoLayout), log_(log) {}

  protected:
    void Form_Load() override {
        Control& list = Get("lvBig");
        list.AddColumn(1, "Row", 80);
        list.AddColumn(2, "Title", 220);
        list.AddColumn(3, "URL", 140);
        std::vector<std::vector<std::string>> rows;
        rows.reserve(50000);
        for (int i = 0; i < 50000; ++i) {
            rows.push_back({std::to_string(i), "Window title " + std::to_string(i),
                            "http://example.test/" + std::to_string(i)});
        }
        list.SetRows(std::move(rows));
        list.SetFullRowSelect();
        RegisterHotKey(reinterpret_cast<HWND>(Handle()), 1, MOD_CONTROL, 'B');
        const bool hadIcon = Icon() != 0;
        const bool missing = SetIconFromFile("missing.ico") == 0;
        const bool loaded = SetIconFromFile("popenabled.ico") != 0;
        Log("Icon resource " + std::to_string(hadIcon) + ", missing file refused " +
            std::to_string(missing) + ", file loaded " + std::to_string(loaded));
    }

    bool OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t) override {
        if (message != WM_HOTKEY) {
            return false;
        }
        Log("HotKey " + std::to_string(wParam));
        return true;
    }

    void OnEvent(Control& control, Event event, const hw::ui::EventArgs& args) override {
        const std::string& name = control.Name();
        Log(EventName(event) + " " + name + " " + std::to_string(args.button));
        // A caption label acts for the image button under it.
        Control* button = name.rfind("labcmd", 0) == 0 ? Find(name.substr(3)) : &control;
        if (button != nullptr && button->Name().rfind("cmd", 0) == 0) {
            if (event == Event::MouseDown) {
                button->SetPicture(Get("imgButtonDown").Picture());
            } else if (event == Event::MouseUp && button->Name() != "cmdPanelA" &&
                       button->Name() != "cmdPanelB") {
                button->SetPicture(Get("imgButtonUp").Picture());
            } else if (event == Event::Click) {
                OnCommand(button->Name());
            }
            return;
        }
        if (name == "imgClose" && event == Event::Click) {
            Unload(hw::ui::UnloadMode::ProgramCode);
        } else if (name == "chkOption" && event == Event::Click) {
            const bool on = control.Tag() != "true";
            control.SetTag(on ? "true" : "false");
            control.SetPicture(Get(on ? "imgCheckOn" : "imgCheckOff").Picture());
        } else if (name == "txtName" && event == Event::Change) {
            Get("labEcho").SetCaption("You typed: " + control.Text());
        } else if (name == "lvBig" && event == Event::Change) {
            Get("labSel").SetCaption("Selected: " + std::to_string(control.Selected()));
        } else if (name == "Timer1" && event == Event::Timer) {
            SYSTEMTIME now;
            GetLocalTime(&now);
            char text[64];
            std::snprintf(text, sizeof(text), "Tick %02d:%02d:%02d.%03d", now.wHour, now.wMinute,
                          now.wSecond, now.wMilliseconds);
            Get("labClock").SetCaption(text);
        }
    }

    void Form_MouseMove(const hw::ui::EventArgs& args) override {
        if (args.button == 1) {
            BeginDrag();
        }
    }

    void Form_KeyDown(int key) override {
        Log("KeyDown " + std::to_string(key));
        if (key == hw::ui::kVkEscape) {
            Unload(hw::ui::UnloadMode::ProgramCode);
        }
    }

    void Form_Unload() override {
        UnregisterHotKey(reinterpret_cast<HWND>(Handle()), 1);
        Log("Unload");
    }

  private:
    void OnCommand(const std::string& name) {
        if (name == "cmdPanelA" || name == "cmdPanelB") {
            const bool a = name == "cmdPanelA";
            Get("panA").SetVisible(a);
            Get("panB").SetVisible(!a);
            Get(a ? "cmdPanelB" : "cmdPanelA").SetPicture(Get("imgButtonUp").Picture());
        } else if (name == "cmdCount") {
            ++count_;
            Get("labCount").SetCaption("Clicked " + std::to_string(count_) + " times");
        } else if (name == "cmdMessage") {
            MessageForm message(Host());
            message.ShowModal();
            Log("Modal closed");
        } else if (name == "cmdJump") {
            Control& list = Get("lvBig");
            list.Select(40000);
            list.EnsureVisible(40000);
            list.SetFocus();
        }
    }

    static std::string EventName(Event event) {
        switch (event) {
            case Event::MouseDown:
                return "MouseDown";
            case Event::MouseUp:
                return "MouseUp";
            case Event::Click:
                return "Click";
            case Event::DblClick:
                return "DblClick";
            case Event::MouseMove:
                return "MouseMove";
            case Event::Change:
                return "Change";
            case Event::KeyDown:
                return "KeyDown";
            case Event::Timer:
                return "Timer";
        }
        return "?";
    }

    void Log(const std::string& line) {
        if (log_ != nullptr && line.rfind("Timer", 0) != 0) {
            std::fprintf(log_, "%s\n", line.c_str());
            std::fflush(log_);
        }
    }

    std::FILE* log_;
    int count_ = 0;
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    std::FILE* log = std::fopen("uidemo.log", "w");
    int code = 0;
    {
        hw::win32::Win32UiHost host(instance);
        DemoForm form(host, log);
        form.Load();
        form.Show();
        code = host.Run(form);
    }
    if (log != nullptr) {
        std::fclose(log);
    }
    return code;
}
