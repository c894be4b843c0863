package org.fernhollow.app;

/** The app's class whose native methods the game library implements. */
public final class Game {
    static {
        System.loadLibrary("fernhollow");
    }

    private Game() {}

    public static native void sendVideoWatched();

    public static native void sendVideoStatus(int status);

    public static native void sendOfferwallStatus();

    public static native void notifyItemBought(int product);

    public static native void notifyShowOurBigAd();
}
