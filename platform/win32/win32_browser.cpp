#include "platform/win32/win32_browser.h"

#include <windows.h>

#include <exdisp.h>
#include <mshtml.h>
#include <oleauto.h>

#include <utility>

#include "platform/win32/com_ptr.h"

namespace hw {

namespace {

class ScopedBstr {
  public:
    ScopedBstr() = default;
    ScopedBstr(const ScopedBstr&) = delete;
    ScopedBstr& operator=(const ScopedBstr&) = delete;
    ~ScopedBstr() { SysFreeString(bstr_); }
    BSTR* Out() {
        SysFreeString(bstr_);
        bstr_ = nullptr;
        return &bstr_;
    }
    BSTR Get() const { return bstr_; }

  private:
    BSTR bstr_ = nullptr;
};

// A null BSTR is the empty text; nullopt only when the conversion itself fails.
std::optional<std::string> ToAnsi(BSTR text) {
    const UINT length = SysStringLen(text);
    if (length == 0) {
        return std::string();
    }
    const int wide = static_cast<int>(length);
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return std::nullopt;
    }
    std::string ansi(static_cast<std::size_t>(bytes), '\0');
    if (WideCharToMultiByte(CP_ACP, 0, text, wide, ansi.data(), bytes, nullptr, nullptr) != bytes) {
        return std::nullopt;
    }
    return ansi;
}

template <typename Getter>
std::optional<std::string> ReadText(Getter get) {
    ScopedBstr text;
    if (FAILED(get(text.Out()))) {
        return std::nullopt;
    }
    return ToAnsi(text.Get());
}

// COM asks the message filter only when a message arrives while a call waits: a thread timer
// makes sure one does, so a call to a hung browser ends on time on an idle desktop too.
class CallPulse {
  public:
    static constexpr UINT kPulseMs = 250;
    CallPulse() : timer_(SetTimer(nullptr, 0, kPulseMs, nullptr)) {}
    ~CallPulse() {
        if (timer_ != 0) {
            KillTimer(nullptr, timer_);
        }
    }
    CallPulse(const CallPulse&) = delete;
    CallPulse& operator=(const CallPulse&) = delete;

  private:
    UINT_PTR timer_;
};

class Win32Browser final : public IBrowser {
  public:
    Win32Browser(ComPtr<IWebBrowser2> browser, std::shared_ptr<CallPulse> pulse)
        : browser_(std::move(browser)), pulse_(std::move(pulse)) {}

    std::optional<WindowHandle> Window() override {
        SHANDLE_PTR window = 0;
        if (FAILED(browser_->get_HWND(&window))) {
            return std::nullopt;
        }
        return static_cast<WindowHandle>(window);
    }

    std::optional<std::string> LocationUrl() override {
        return ReadText([&](BSTR* out) { return browser_->get_LocationURL(out); });
    }

    std::optional<std::string> LocationName() override {
        return ReadText([&](BSTR* out) { return browser_->get_LocationName(out); });
    }

    std::optional<std::string> BodyHtml() override {
        ComPtr<IDispatch> document;
        if (FAILED(browser_->get_Document(document.Out())) || !document) {
            return std::nullopt;
        }
        // Folders and other non-HTML documents fail here.
        auto html = QueryAs<IHTMLDocument2>(document.Get(), IID_IHTMLDocument2);
        if (!html) {
            return std::nullopt;
        }
        ComPtr<IHTMLElement> body;
        if (FAILED(html->get_body(body.Out())) || !body) {
            return std::nullopt;
        }
        return ReadText([&](BSTR* out) { return body->get_outerHTML(out); });
    }

    bool Quit() override { return SUCCEEDED(browser_->Quit()); }

  private:
    ComPtr<IWebBrowser2> browser_;
    std::shared_ptr<CallPulse> pulse_;
};

}  // namespace

// The interface is a private base: COM releases, never deletes through it, and only the filter
// hands itself out.
class ComCallLimit::Filter final : private IMessageFilter {
  public:
    IMessageFilter* Interface() { return this; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IMessageFilter)) {
            *object = static_cast<IMessageFilter*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Owned by the ComCallLimit, which outlives its registration.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }
    // A busy browser is asked again until the limit; one that refused the call is not.
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD tickCount, DWORD rejectType) override {
        constexpr DWORD kRetryAfterMs = 100;
        constexpr DWORD kCancel = static_cast<DWORD>(-1);
        return rejectType == SERVERCALL_RETRYLATER && tickCount + kRetryAfterMs < kLimitMs
                   ? kRetryAfterMs
                   : kCancel;
    }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD tickCount, DWORD) override {
        return tickCount >= kLimitMs ? PENDINGMSG_CANCELCALL : PENDINGMSG_WAITDEFPROCESS;
    }

    IMessageFilter* previous = nullptr;
};

ComCallLimit::ComCallLimit(const ComInit& com) : filter_(std::make_unique<Filter>()) {
    registered_ =
        com.Ok() && SUCCEEDED(CoRegisterMessageFilter(filter_->Interface(), &filter_->previous));
}

ComCallLimit::~ComCallLimit() {
    if (registered_) {
        IMessageFilter* ours = nullptr;
        CoRegisterMessageFilter(filter_->previous, &ours);
        if (ours != nullptr) {
            ours->Release();
        }
        if (filter_->previous != nullptr) {
            filter_->previous->Release();
        }
    }
}

ComInit::ComInit() : ok_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComInit::~ComInit() {
    if (ok_) {
        CoUninitialize();
    }
}

std::vector<std::unique_ptr<IBrowser>> Win32BrowserAutomation::OpenBrowsers() {
    std::vector<std::unique_ptr<IBrowser>> browsers;
    // Beats while the collection or any of its browsers may still be called.
    const auto pulse = std::make_shared<CallPulse>();
    ComPtr<IShellWindows> windows;
    if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_IShellWindows,
                                reinterpret_cast<void**>(windows.Out()))) ||
        !windows) {
        return browsers;
    }
    long count = 0;
    // Wine answers E_NOTIMPL here: that is a collection with nothing in it.
    if (FAILED(windows->get_Count(&count)) || count <= 0) {
        return browsers;
    }
    for (long i = 0; i < count; ++i) {
        VARIANT index;
        VariantInit(&index);
        index.vt = VT_I4;
        index.lVal = i;
        ComPtr<IDispatch> item;
        const HRESULT got = windows->Item(index, item.Out());
        // The shell did not answer in time: each further item would cost the limit again.
        if (got == RPC_E_CALL_CANCELED) {
            break;
        }
        // S_FALSE with no object for a window that closed meanwhile.
        if (got != S_OK || !item) {
            continue;
        }
        auto browser = QueryAs<IWebBrowser2>(item.Get(), IID_IWebBrowser2);
        if (browser) {
            browsers.push_back(std::make_unique<Win32Browser>(std::move(browser), pulse));
        }
    }
    return browsers;
}

}  // namespace hw
