#include "platform/JniJavaHost.h"

#include "engine/Log.h"

namespace platform {

namespace {

// The JNIEnv of the calling thread. A thread the VM does not know is attached for the call and
// detached again when it ends, so that a game thread leaves no Java thread behind.
class CallingThread {
  public:
    explicit CallingThread(JavaVM* vm) : vm_(vm) {
        void* env = nullptr;
        const jint state = vm_->GetEnv(&env, JniJavaHost::kJniVersion);
        if (state == JNI_EDETACHED) {
            attached_ = vm_->AttachCurrentThread(&env, nullptr) == JNI_OK;
            if (!attached_)
                env = nullptr;
        } else if (state != JNI_OK) {
            env = nullptr;
        }
        env_ = static_cast<JNIEnv*>(env);
    }
    ~CallingThread() {
        if (attached_)
            vm_->DetachCurrentThread();
    }
    CallingThread(const CallingThread&) = delete;
    CallingThread& operator=(const CallingThread&) = delete;

    JNIEnv* env() const { return env_; }

  private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Clears a pending Java exception, so that it never reaches the game or the next call; true when
// there was one.
bool clearedException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    engine::log("java", "%s threw; ignored", what);
    return true;
}

jmethodID staticMethod(JNIEnv* env, jclass bridge, const char* name, const char* signature) {
    jmethodID method = env->GetStaticMethodID(bridge, name, signature);
    if (clearedException(env, name) || !method) {
        engine::log("java", "the bridge class has no method %s%s", name, signature);
        return nullptr;
    }
    return method;
}

}  // namespace

JniJavaHost::JniJavaHost(JavaVM* vm, JNIEnv* env, const char* bridgeClass) : vm_(vm) {
    jclass found = env->FindClass(bridgeClass);
    if (clearedException(env, bridgeClass) || !found) {
        engine::log("java", "no bridge class %s: messages and events are lost", bridgeClass);
        return;
    }
    bridge_ = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    if (!bridge_)
        return;
    sendMessage_ = staticMethod(env, bridge_, kSendMessageMethod, "(I)V");
    getValue_ = staticMethod(env, bridge_, kGetValueMethod, "(I)I");
    logEvent_ = staticMethod(env, bridge_, kLogEventMethod, "(Ljava/lang/String;Ljava/lang/String;)V");
}

void JniJavaHost::sendMessage(int message) {
    if (!sendMessage_)
        return;
    CallingThread thread(vm_);
    if (JNIEnv* env = thread.env()) {
        env->CallStaticVoidMethod(bridge_, sendMessage_, static_cast<jint>(message));
        clearedException(env, kSendMessageMethod);
    }
}

int JniJavaHost::getValue(int id) {
    if (!getValue_)
        return -1;
    CallingThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env)
        return -1;
    const jint value = env->CallStaticIntMethod(bridge_, getValue_, static_cast<jint>(id));
    return clearedException(env, kGetValueMethod) ? -1 : value;
}

void JniJavaHost::logEvent(const std::string& name, const std::string& payload) {
    if (!logEvent_)
        return;
    CallingThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env)
        return;
    jstring javaName = env->NewStringUTF(name.c_str());
    jstring javaPayload = javaName ? env->NewStringUTF(payload.c_str()) : nullptr;
    if (javaPayload)
        env->CallStaticVoidMethod(bridge_, logEvent_, javaName, javaPayload);
    clearedException(env, kLogEventMethod);
    // A game thread inside a long native call would otherwise pile up two references per event.
    env->DeleteLocalRef(javaPayload);
    env->DeleteLocalRef(javaName);
}

}  // namespace platform
