#include "lib/win32/CellAccessible.h"

#include <utility>

#include "lib/win32/Dpi.h"

namespace tess {

namespace {

BSTR ToBstr(const std::u16string& text) {
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
}

// A string answer: S_FALSE and no string when there is nothing to say.
HRESULT Say(const std::u16string& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = ToBstr(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

void PutChild(VARIANT* out, long child) {
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = child;
}

long RoleOf(AccessRole role) {
    switch (role) {
        case AccessRole::Button: return ROLE_SYSTEM_PUSHBUTTON;
        case AccessRole::CheckBox: return ROLE_SYSTEM_CHECKBUTTON;
        case AccessRole::Cell: return ROLE_SYSTEM_CELL;
    }
    return ROLE_SYSTEM_PUSHBUTTON;
}

}  // namespace

// The object itself: children are simple elements numbered from 1 in the
// order the source lists them; CHILDID_SELF is the window's client area.
class CellAccessible final : public IAccessible {
public:
    explicit CellAccessible(CellAccessibility* owner) : owner_(owner) {}

    void Disconnect() {
        owner_ = nullptr;
        if (standard_) {
            standard_->Release();
            standard_ = nullptr;
        }
    }

    // --- IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == kIidAccessible) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) {
            Disconnect();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // --- IDispatch: the object is used through its vtable only.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // --- IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        IAccessible* standard = Standard();
        return standard ? standard->get_accParent(parent) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!count) return E_POINTER;
        if (!owner_) return RPC_E_DISCONNECTED;
        *count = static_cast<long>(Parts().size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!owner_) return RPC_E_DISCONNECTED;
        // The parts are simple elements: the caller asks this object about them.
        return Part(child, Parts()) ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Answer(
            child, name, [this] { return owner_->name_; }, [](const AccessibleCell& a) { return a.name; });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override { return Say({}, value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return Answer(
            child, text, [] { return std::u16string(); },
            [](const AccessibleCell& a) { return a.description; });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!role) return E_POINTER;
        VariantInit(role);
        if (!owner_) return RPC_E_DISCONNECTED;
        const std::vector<AccessibleCell> parts = Parts();
        if (IsSelf(child)) {
            PutChild(role, owner_->tableRole_ ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_GROUPING);
            return S_OK;
        }
        const AccessibleCell* part = Part(child, parts);
        if (!part) return E_INVALIDARG;
        PutChild(role, RoleOf(part->role));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!state) return E_POINTER;
        VariantInit(state);
        if (!owner_) return RPC_E_DISCONNECTED;
        const HWND hwnd = owner_->hwnd_;
        long hidden = IsWindowVisible(hwnd) ? 0 : STATE_SYSTEM_INVISIBLE;
        const bool hasFocus = GetFocus() == hwnd;
        if (IsSelf(child)) {
            long s = hidden | (IsWindowEnabled(hwnd) ? 0 : STATE_SYSTEM_UNAVAILABLE);
            if (GetWindowLongW(hwnd, GWL_STYLE) & WS_TABSTOP) s |= STATE_SYSTEM_FOCUSABLE;
            if (hasFocus) s |= STATE_SYSTEM_FOCUSED;
            PutChild(state, s);
            return S_OK;
        }
        const std::vector<AccessibleCell> parts = Parts();
        const AccessibleCell* part = Part(child, parts);
        if (!part) return E_INVALIDARG;
        long s = hidden;
        if (!part->enabled) s |= STATE_SYSTEM_UNAVAILABLE;
        if (part->checked)
            s |= part->role == AccessRole::CheckBox ? STATE_SYSTEM_CHECKED : STATE_SYSTEM_PRESSED;
        if (part->role == AccessRole::Cell && part->enabled) {
            s |= STATE_SYSTEM_SELECTABLE;
            if (GetWindowLongW(hwnd, GWL_STYLE) & WS_TABSTOP) s |= STATE_SYSTEM_FOCUSABLE;
        }
        if (part->selected) s |= STATE_SYSTEM_SELECTED;
        if (hasFocus && owner_->focusedCell_ && *owner_->focusedCell_ == part->cell)
            s |= STATE_SYSTEM_FOCUSED;
        PutChild(state, s);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return Say({}, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (topic) *topic = 0;
        return Say({}, file);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
        return Say({}, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!focus) return E_POINTER;
        VariantInit(focus);
        if (!owner_) return RPC_E_DISCONNECTED;
        if (GetFocus() != owner_->hwnd_) return S_FALSE;
        long child = CHILDID_SELF;
        if (owner_->focusedCell_) child = owner_->ChildOf(*owner_->focusedCell_);
        PutChild(focus, child);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!selection) return E_POINTER;
        VariantInit(selection);
        if (!owner_) return RPC_E_DISCONNECTED;
        const std::vector<AccessibleCell> parts = Parts();
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].selected) {
                PutChild(selection, static_cast<long>(i + 1));
                return S_OK;
            }
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Answer(
            child, action, [] { return std::u16string(); },
            [](const AccessibleCell& a) { return a.enabled ? a.defaultAction : std::u16string(); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    // A part's place in the window's client area: the drawing gives it at
    // 96 DPI, the window shows it at its own.
    RECT PartBox(const AccessibleCell& part) const {
        return ScaledBox(part.left, part.top, part.width, part.height, WindowDpi(owner_->hwnd_));
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* width, long* height,
                                          VARIANT child) override {
        if (!x || !y || !width || !height) return E_POINTER;
        if (!owner_) return RPC_E_DISCONNECTED;
        RECT r{};
        if (IsSelf(child)) {
            GetClientRect(owner_->hwnd_, &r);
        } else {
            const std::vector<AccessibleCell> parts = Parts();
            const AccessibleCell* part = Part(child, parts);
            if (!part) return E_INVALIDARG;
            r = PartBox(*part);
        }
        POINT origin{r.left, r.top};
        ClientToScreen(owner_->hwnd_, &origin);
        *x = origin.x;
        *y = origin.y;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        VariantInit(end);
        if (!owner_) return RPC_E_DISCONNECTED;
        const long count = static_cast<long>(Parts().size());
        if (IsSelf(start)) {
            if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
                if (count == 0) return S_FALSE;
                PutChild(end, direction == NAVDIR_FIRSTCHILD ? 1 : count);
                return S_OK;
            }
            IAccessible* standard = Standard();
            return standard ? standard->accNavigate(direction, start, end) : S_FALSE;
        }
        if (start.vt != VT_I4 || start.lVal < 1 || start.lVal > count) return E_INVALIDARG;
        long to = 0;
        switch (direction) {
            case NAVDIR_NEXT:
            case NAVDIR_RIGHT: to = start.lVal + 1; break;
            case NAVDIR_PREVIOUS:
            case NAVDIR_LEFT: to = start.lVal - 1; break;
            default: return S_FALSE;
        }
        if (to < 1 || to > count) return S_FALSE;
        PutChild(end, to);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
        if (!hit) return E_POINTER;
        VariantInit(hit);
        if (!owner_) return RPC_E_DISCONNECTED;
        POINT p{x, y};
        ScreenToClient(owner_->hwnd_, &p);
        RECT client{};
        GetClientRect(owner_->hwnd_, &client);
        if (!PtInRect(&client, p)) return S_FALSE;
        const std::vector<AccessibleCell> parts = Parts();
        long child = CHILDID_SELF;
        // The part drawn last wins, as the mouse finds it (a grown key over its neighbours).
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const RECT box = PartBox(parts[i]);
            if (PtInRect(&box, p)) child = static_cast<long>(i + 1);
        }
        PutChild(hit, child);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!owner_) return RPC_E_DISCONNECTED;
        const std::vector<AccessibleCell> parts = Parts();
        if (IsSelf(child)) return DISP_E_MEMBERNOTFOUND;
        const AccessibleCell* part = Part(child, parts);
        if (!part) return E_INVALIDARG;
        if (!part->enabled || part->defaultAction.empty()) return DISP_E_MEMBERNOTFOUND;
        PostMessageW(owner_->hwnd_, kMsgAccessibleAction, part->cell, 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~CellAccessible() = default;

    static bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

    std::vector<AccessibleCell> Parts() const {
        return owner_ && owner_->parts_ ? owner_->parts_() : std::vector<AccessibleCell>{};
    }

    static const AccessibleCell* Part(const VARIANT& child, const std::vector<AccessibleCell>& parts) {
        if (child.vt != VT_I4 || child.lVal < 1 || static_cast<std::size_t>(child.lVal) > parts.size())
            return nullptr;
        return &parts[static_cast<std::size_t>(child.lVal - 1)];
    }

    template <typename OfSelf, typename OfPart>
    HRESULT Answer(VARIANT child, BSTR* out, OfSelf self, OfPart part) {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!owner_) return RPC_E_DISCONNECTED;
        if (IsSelf(child)) return Say(self(), out);
        const std::vector<AccessibleCell> parts = Parts();
        const AccessibleCell* found = Part(child, parts);
        if (!found) return E_INVALIDARG;
        return Say(part(*found), out);
    }

    // The system's object for the same client area: it knows the parent and
    // the window's neighbours.
    IAccessible* Standard() {
        if (!owner_) return nullptr;
        if (!standard_)
            CreateStdAccessibleObject(owner_->hwnd_, OBJID_CLIENT, kIidAccessible,
                                      reinterpret_cast<void**>(&standard_));
        return standard_;
    }

    LONG refs_ = 1;
    CellAccessibility* owner_;
    IAccessible* standard_ = nullptr;
};

CellAccessibility::~CellAccessibility() {
    Detach();
}

void CellAccessibility::Attach(HWND hwnd, std::u16string name, bool tableRole, PartsSource parts,
                               ActionSink act) {
    hwnd_ = hwnd;
    name_ = std::move(name);
    tableRole_ = tableRole;
    parts_ = std::move(parts);
    act_ = std::move(act);
}

LRESULT CellAccessibility::Answer(WPARAM wParam, LPARAM lParam) {
    if (!hwnd_ || static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return 0;
    if (!object_) object_ = new CellAccessible(this);
    const LRESULT answer = LresultFromObject(kIidAccessible, wParam, object_);
    // Not handed out: the system's own object answers instead.
    return FAILED(static_cast<HRESULT>(answer)) ? 0 : answer;
}

bool CellAccessibility::RunPendingAction(UINT message, WPARAM wParam) {
    if (message != kMsgAccessibleAction) return false;
    if (act_) act_(static_cast<std::size_t>(wParam));
    return true;
}

long CellAccessibility::ChildOf(std::size_t cell) const {
    if (!parts_) return CHILDID_SELF;
    const std::vector<AccessibleCell> parts = parts_();
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].cell == cell) return static_cast<long>(i + 1);
    return CHILDID_SELF;
}

void CellAccessibility::Focused(std::size_t cell) {
    focusedCell_ = cell;
    if (hwnd_ && GetFocus() == hwnd_) NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd_, OBJID_CLIENT, ChildOf(cell));
}

void CellAccessibility::Selected(std::size_t cell) const {
    if (hwnd_) NotifyWinEvent(EVENT_OBJECT_SELECTION, hwnd_, OBJID_CLIENT, ChildOf(cell));
}

void CellAccessibility::Changed() const {
    if (hwnd_) NotifyWinEvent(EVENT_OBJECT_REORDER, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

void CellAccessibility::Detach() {
    if (object_) {
        object_->Disconnect();
        object_->Release();
        object_ = nullptr;
    }
    hwnd_ = nullptr;
}

}  // namespace tess
