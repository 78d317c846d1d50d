#pragma once
// One reference to a COM interface, released when it goes out of scope.
#include <windows.h>

#include <utility>

namespace hw {

template <typename T>
class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            Reset();
            ptr_ = std::exchange(other.ptr_, nullptr);
        }
        return *this;
    }
    ~ComPtr() { Reset(); }

    T* Get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    // For out-parameters: releases what is held first.
    T** Out() {
        Reset();
        return &ptr_;
    }
    void Reset() {
        if (ptr_ != nullptr) {
            ptr_->Release();
            ptr_ = nullptr;
        }
    }

  private:
    T* ptr_ = nullptr;
};

template <typename To, typename From>
ComPtr<To> QueryAs(From* from, REFIID iid) {
    ComPtr<To> to;
    if (from == nullptr || FAILED(from->QueryInterface(iid, reinterpret_cast<void**>(to.Out())))) {
        to.Reset();
    }
    return to;
}

}  // namespace hw
