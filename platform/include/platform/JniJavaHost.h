#pragma once

#include <jni.h>

#include <string>

#include "platform/JavaBridge.h"

namespace platform {

// The Java side reached over JNI: the three static methods of the app's bridge class, called
// through the JNIEnv of the calling thread. A thread the VM does not know is attached for the
// call and detached after. A missing class or method, or a Java exception, is cleared and
// ignored: messages and events are lost and values read -1.
class JniJavaHost : public JavaHost {
  public:
    static constexpr jint kJniVersion = JNI_VERSION_1_6;
    // Java names of the bridge class's methods; "onEventNew" is fixed by the app.
    static constexpr const char* kSendMessageMethod = "sendMessage";
    static constexpr const char* kGetValueMethod = "getValue";
    static constexpr const char* kLogEventMethod = "onEventNew";

    // Resolves the bridge class (a JNI class name such as "org/example/CJni") and its methods
    // once, through `env`, which must belong to a thread whose class loader sees the app's
    // classes (the one running JNI_OnLoad does).
    JniJavaHost(JavaVM* vm, JNIEnv* env, const char* bridgeClass);
    // Keeps the class reference: the host lives as long as the library, and the VM may already
    // be gone when static objects are destroyed.
    ~JniJavaHost() override = default;
    JniJavaHost(const JniJavaHost&) = delete;
    JniJavaHost& operator=(const JniJavaHost&) = delete;

    void sendMessage(int message) override;
    int getValue(int id) override;
    void logEvent(const std::string& name, const std::string& payload) override;

  private:
    JavaVM* vm_;
    jclass bridge_ = nullptr;  // a global reference; null when the class is missing
    jmethodID sendMessage_ = nullptr;
    jmethodID getValue_ = nullptr;
    jmethodID logEvent_ = nullptr;
};

}  // namespace platform
