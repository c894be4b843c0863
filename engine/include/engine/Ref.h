#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference count. A new object starts at 1; `autorelease` hands that
// first reference to the pool, which drops it after the frame.
class Ref {
  public:
    Ref() : serial_(++lastSerial_) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release();
    Ref* autorelease();
    int referenceCount() const { return refCount_; }
    // Unique for the program's life, unlike an address, which a later object may reuse.
    unsigned long long serial() const { return serial_; }

  private:
    int refCount_ = 1;
    unsigned long long serial_;
    static inline unsigned long long lastSerial_ = 0;
};

// Holds the objects autoreleased during a frame; the director drains it after each frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    void drain();
    bool contains(const Ref* object) const;

  private:
    std::vector<Ref*> objects_;
};

// Allocates T, calls init(args...) and autoreleases it; null when init fails.
template <typename T, typename... Args>
T* createRef(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Keeps a Ref alive from a member or a local.
template <typename T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { acquire(); }  // NOLINT(google-explicit-constructor)
    RefPtr(const RefPtr& o) : p_(o.p_) { acquire(); }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { drop(); }
    RefPtr& operator=(const RefPtr& o) {
        RefPtr copy(o);
        std::swap(p_, copy.p_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    RefPtr& operator=(T* p) { return *this = RefPtr(p); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { drop(); }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.p_ == b.p_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.p_ == b; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

  private:
    void acquire() {
        if (p_)
            p_->retain();
    }
    void drop() {
        if (p_)
            std::exchange(p_, nullptr)->release();
    }
    T* p_ = nullptr;
};

}  // namespace engine
