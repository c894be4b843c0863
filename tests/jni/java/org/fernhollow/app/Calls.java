package org.fernhollow.app;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;

/** What the bridge class received, in order. */
final class Calls {
    static final List<Integer> messages = Collections.synchronizedList(new ArrayList<>());
    static final List<Integer> valueIds = Collections.synchronizedList(new ArrayList<>());
    static final List<Thread> valueCallers = Collections.synchronizedList(new ArrayList<>());
    /** Each event as "name payload". */
    static final List<String> events = Collections.synchronizedList(new ArrayList<>());
    static final AtomicInteger thrown = new AtomicInteger();

    private Calls() {}

    static void value(int id) {
        valueIds.add(id);
        valueCallers.add(Thread.currentThread());
    }

    static RuntimeException failure(String method) {
        thrown.incrementAndGet();
        return new IllegalStateException(method + " failed on purpose");
    }
}
