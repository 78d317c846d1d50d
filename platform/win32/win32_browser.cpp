#include "platform/win32/win32_browser.h"

#include <windows.h>

#include <exdisp.h>
#include <mshtml.h>
#include <oleauto.h>

#include <map>
#include <utility>

#include "platform/call_limit.h"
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

// The browser never answered: the call limit cancelled the call, or the filter gave up on a
// browser that refused it or stayed busy.
bool NotAnswered(HRESULT result) {
    return result == RPC_E_CALL_CANCELED || result == RPC_E_CALL_REJECTED;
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

}  // namespace

// One browser's interfaces, kept from listing to listing while it stays in the collection: asking
// a browser for an interface, and releasing the last one, are calls into it that a hung browser
// does not answer. Its proxy keeps its address meanwhile, and that address is its id.
struct Win32BrowserAutomation::Proxy {
    ComPtr<IUnknown> identity;
    ComPtr<IDispatch> item;
    // Asked for at the first call into the browser, not at the listing.
    ComPtr<IWebBrowser2> browser;
};

namespace {

class Win32Browser final : public IBrowser {
  public:
    using Proxy = Win32BrowserAutomation::Proxy;
    Win32Browser(std::shared_ptr<Proxy> proxy, std::shared_ptr<CallPulse> pulse)
        : proxy_(std::move(proxy)), pulse_(std::move(pulse)) {}

    BrowserId Id() const override { return reinterpret_cast<BrowserId>(proxy_->identity.Get()); }

    std::optional<WindowHandle> Window() override {
        IWebBrowser2* browser = Start();
        SHANDLE_PTR window = 0;
        if (browser == nullptr || !Ok(browser->get_HWND(&window))) {
            return std::nullopt;
        }
        return static_cast<WindowHandle>(window);
    }

    std::optional<std::string> LocationUrl() override {
        IWebBrowser2* browser = Start();
        return Read(browser, [&](BSTR* out) { return browser->get_LocationURL(out); });
    }

    std::optional<std::string> LocationName() override {
        IWebBrowser2* browser = Start();
        return Read(browser, [&](BSTR* out) { return browser->get_LocationName(out); });
    }

    std::optional<std::string> BodyHtml() override {
        IWebBrowser2* browser = Start();
        ComPtr<IDispatch> document;
        if (browser == nullptr || !Ok(browser->get_Document(document.Out())) || !document) {
            return std::nullopt;
        }
        // Folders and other non-HTML documents fail here.
        ComPtr<IHTMLDocument2> html;
        if (!Ok(document->QueryInterface(IID_IHTMLDocument2,
                                         reinterpret_cast<void**>(html.Out()))) ||
            !html) {
            return std::nullopt;
        }
        ComPtr<IHTMLElement> body;
        if (!Ok(html->get_body(body.Out())) || !body) {
            return std::nullopt;
        }
        return Read(body.Get(), [&](BSTR* out) { return body->get_outerHTML(out); });
    }

    bool Quit() override {
        IWebBrowser2* browser = Start();
        return browser != nullptr && Ok(browser->Quit());
    }

    bool Unanswered() const override { return unanswered_; }

  private:
    // Begins a call: the browser's interface, or null when it has none or did not answer.
    IWebBrowser2* Start() {
        unanswered_ = false;
        if (!proxy_->browser &&
            !Ok(proxy_->item->QueryInterface(IID_IWebBrowser2,
                                             reinterpret_cast<void**>(proxy_->browser.Out())))) {
            proxy_->browser.Reset();
        }
        return proxy_->browser.Get();
    }

    bool Ok(HRESULT result) {
        if (NotAnswered(result)) {
            unanswered_ = true;
        }
        return SUCCEEDED(result);
    }

    template <typename Getter>
    std::optional<std::string> Read(const void* from, Getter get) {
        ScopedBstr text;
        if (from == nullptr || !Ok(get(text.Out()))) {
            return std::nullopt;
        }
        return ToAnsi(text.Get());
    }

    std::shared_ptr<Proxy> proxy_;
    std::shared_ptr<CallPulse> pulse_;
    bool unanswered_ = false;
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
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD tickCount, DWORD rejectType) override {
        const CallAnswer answer =
            AnswerWaitingCall(rejectType == SERVERCALL_RETRYLATER ? WaitingCall::CalleeBusy
                                                                  : WaitingCall::CalleeRefused,
                              tickCount);
        // -1 ends the call with RPC_E_CALL_REJECTED.
        return answer.cancel ? static_cast<DWORD>(-1) : answer.retryMs;
    }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD tickCount, DWORD) override {
        return AnswerWaitingCall(WaitingCall::MessageArrived, tickCount).cancel
                   ? PENDINGMSG_CANCELCALL
                   : PENDINGMSG_WAITDEFPROCESS;
    }

    IMessageFilter* previous = nullptr;
};

ComCallLimit::ComCallLimit(const ComInit& com) : filter_(std::make_unique<Filter>()) {
    // Failure is S_FALSE, which SUCCEEDED would take for success.
    registered_ =
        com.Ok() && CoRegisterMessageFilter(filter_->Interface(), &filter_->previous) == S_OK;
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

Win32BrowserAutomation::Win32BrowserAutomation() = default;
Win32BrowserAutomation::~Win32BrowserAutomation() {
    // Releasing a browser's last interface is a call into it too, bounded only while the pulse
    // beats: the message loop has ended by now.
    const CallPulse pulse;
    listed_.clear();
}

std::vector<std::unique_ptr<IBrowser>> Win32BrowserAutomation::OpenBrowsers() {
    std::vector<std::unique_ptr<IBrowser>> browsers;
    std::map<BrowserId, std::shared_ptr<Proxy>> listed;
    // Beats while the collection or any of its browsers may still be called.
    const auto pulse = std::make_shared<CallPulse>();
    ComPtr<IShellWindows> windows;
    long count = 0;
    // The shell left a call unanswered: the listing is cut short.
    bool cutShort = false;
    auto answered = [&cutShort](HRESULT result) {
        cutShort = cutShort || NotAnswered(result);
        return SUCCEEDED(result);
    };
    // Wine answers E_NOTIMPL for the count: that is a collection with nothing in it.
    if (answered(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_IShellWindows,
                                  reinterpret_cast<void**>(windows.Out()))) &&
        windows && answered(windows->get_Count(&count))) {
        for (long i = 0; i < count; ++i) {
            VARIANT index;
            VariantInit(&index);
            index.vt = VT_I4;
            index.lVal = i;
            ComPtr<IDispatch> item;
            const HRESULT got = windows->Item(index, item.Out());
            // Each further item would cost the limit again.
            if (NotAnswered(got)) {
                cutShort = true;
                break;
            }
            // S_FALSE with no object for a window that closed meanwhile.
            if (got != S_OK || !item) {
                continue;
            }
            // A proxy answers for its identity itself, without calling the browser.
            auto identity = QueryAs<IUnknown>(item.Get(), IID_IUnknown);
            if (!identity) {
                continue;
            }
            const auto id = reinterpret_cast<BrowserId>(identity.Get());
            std::shared_ptr<Proxy>& proxy = listed[id];
            if (proxy) {
                continue;
            }
            const auto kept = listed_.find(id);
            if (kept != listed_.end()) {
                proxy = kept->second;
            } else {
                proxy = std::make_shared<Proxy>(std::move(identity), std::move(item));
            }
            browsers.push_back(std::make_unique<Win32Browser>(proxy, pulse));
        }
    }
    // Only now are the browsers that left the collection released. Those a listing cut short did
    // not reach may still be open, and hung: releasing one would be a call into it.
    if (cutShort) {
        for (const auto& [id, proxy] : listed_) {
            listed.try_emplace(id, proxy);
        }
    }
    listed_ = std::move(listed);
    return browsers;
}

}  // namespace hw
