package org.fernhollow.app;

/** A bridge class whose get-value and log-event methods throw; messages still go through. */
public final class CJni {
    private CJni() {}

    public static void sendMessage(int message) {
        Calls.messages.add(message);
    }

    public static int getValue(int id) {
        Calls.value(id);
        throw Calls.failure("getValue");
    }

    public static void onEventNew(String name, String payload) {
        throw Calls.failure("onEventNew");
    }
}
