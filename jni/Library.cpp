// The shared library the app's Java side loads: its load hook puts the JNI host behind the Java
// bridge and runs the game's init entry; the natives of the class Game reach the game's callbacks.
#include <jni.h>

#include "JavaPackage.h"
#include "app/GameApp.h"
#include "app/NativeCallbacks.h"
#include "platform/JniJavaHost.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, platform::JniJavaHost::kJniVersion) != JNI_OK)
        return JNI_ERR;
    // Resolved here, where the class loader that loads the library sees the app's classes.
    static platform::JniJavaHost host(vm, static_cast<JNIEnv*>(env), kJavaBridgeClass);
    platform::JavaBridge::setHost(&host);
    nativeInit(env);
    return platform::JniJavaHost::kJniVersion;
}

JNIEXPORT void JNICALL FERN_JNI_NATIVE(Game, sendVideoWatched)(JNIEnv*, jclass) {
    sendVideoWatched();
}

JNIEXPORT void JNICALL FERN_JNI_NATIVE(Game, sendVideoStatus)(JNIEnv*, jclass, jint status) {
    sendVideoStatus(status);
}

JNIEXPORT void JNICALL FERN_JNI_NATIVE(Game, sendOfferwallStatus)(JNIEnv*, jclass) {
    sendOfferwallStatus();
}

JNIEXPORT void JNICALL FERN_JNI_NATIVE(Game, notifyItemBought)(JNIEnv*, jclass, jint product) {
    notifyItemBought(product);
}

JNIEXPORT void JNICALL FERN_JNI_NATIVE(Game, notifyShowOurBigAd)(JNIEnv*, jclass) {
    notifyShowOurBigAd();
}

}  // extern "C"
