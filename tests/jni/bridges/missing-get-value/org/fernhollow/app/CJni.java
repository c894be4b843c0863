package org.fernhollow.app;

/** A bridge class without the get-value method: only a namesake with another signature. */
public final class CJni {
    private CJni() {}

    public static void sendMessage(int message) {
        Calls.messages.add(message);
    }

    public static int getValue(long id) {
        Calls.value((int) id);
        return 0;
    }

    public static void onEventNew(String name, String payload) {
        Calls.events.add(name + " " + payload);
    }
}
