#pragma once

// The Java package of the app's classes (CJni, Game), chosen once by the build (FERN_JAVA_PACKAGE)
// and handed over in the two spellings JNI needs: the class-name prefix ("org/example/") and the
// mangled form in native method names (org_example).
#define FERN_JNI_PASTE(a, b) a##b
#define FERN_JNI_EXPAND_PASTE(a, b) FERN_JNI_PASTE(a, b)
// The exported name of the native `method` of the package's class `cls`.
#define FERN_JNI_NATIVE(cls, method) \
    FERN_JNI_EXPAND_PASTE(FERN_JNI_EXPAND_PASTE(Java_, FERN_JNI_PACKAGE), FERN_JNI_PASTE(_##cls##_, method))

inline constexpr const char* kJavaBridgeClass = FERN_JAVA_CLASS_PREFIX "CJni";
