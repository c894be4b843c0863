package org.fernhollow.app;

/** The bridge class of a narrow-screen device set to language 3, recording every call. */
public final class CJni {
    private CJni() {}

    public static void sendMessage(int message) {
        Calls.messages.add(message);
    }

    public static int getValue(int id) {
        Calls.value(id);
        return switch (id) {
            case 1 -> 0;
            case 3 -> 3;
            default -> -1;
        };
    }

    public static void onEventNew(String name, String payload) {
        Calls.events.add(name + " " + payload);
    }
}
