package org.fernhollow.app;

/** The test entry: sets the library up as the app's engine host would and reads back what the game did. */
final class Driver {
    static {
        // The game library first (Game loads it again, which the VM ignores); the driver links to it.
        System.loadLibrary("fernhollow");
        System.loadLibrary("fernhollow_jni_driver");
    }

    private Driver() {}

    /** A new install in dataDir, started at 2026-01-02 12:00:00 UTC; true when start-up ran. */
    static native boolean start(String dataDir, String resources);

    static native void stop();

    static native void stepFrames(int frames);

    static native int intSetting(String key);

    static native int notificationCount(String name);

    static native int coins();

    static native int packCoins(int product);

    /** A rewarded video that no screen asked for. */
    static native void requestVideo();

    static native void logEvents(int count);

    static native int valueFromNewThread(int id);
}
