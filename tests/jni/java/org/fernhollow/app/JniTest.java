package org.fernhollow.app;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.stream.Stream;

/**
 * Loads the game library into this JVM, starts the game on a new install and checks what crossed
 * the bridge. Arguments: the case, then the built resources. The class path holds one of the
 * bridge classes under test, or none.
 */
public final class JniTest {
    private static final String FIRST_START =
            "game_start start_times@001#enter_days@000#enter_mons@ 0#max_level@0001#lang@3#ver@5";

    private JniTest() {}

    public static void main(String[] args) throws Exception {
        Path data = Files.createTempDirectory("fern-jni-");
        try {
            check(Driver.start(data.toString(), args[1]), "start-up ran");
            check(Driver.intSetting("start_times") == 1, "the launch was counted");
            switch (args[0]) {
                case "startup" -> startup();
                case "natives" -> natives();
                case "missing-get-value" -> missingGetValue();
                case "throwing" -> throwing();
                case "no-bridge" -> noBridge();
                default -> throw new IllegalArgumentException("no case " + args[0]);
            }
            Driver.stop();
        } finally {
            try (Stream<Path> files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).forEach(JniTest::delete);
            }
        }
    }

    private static void startup() throws InterruptedException {
        check(Calls.valueIds.subList(0, 2).equals(List.of(1, 3)), "screen kind, then language: " + Calls.valueIds);
        check(Calls.valueCallers.get(0) == Thread.currentThread(), "asked on the calling thread");
        check(startsWith(Calls.events, List.of("game_install lang@3#screen0", "a_test_bg 1", FIRST_START)),
                "first-launch events: " + Calls.events);
        Driver.requestVideo();
        check(last(Calls.messages) == 8, "a video request sends message 8: " + Calls.messages);

        check(Driver.valueFromNewThread(3) == 3, "a new thread reads the language");
        Thread caller = last(Calls.valueCallers);
        check(caller != Thread.currentThread(), "asked on the new thread");
        check(!caller.isAlive(), "the new thread was detached after its calls");
        check(last(Calls.events).equals("jni_thread 3"), "the new thread's event arrived");

        // -Xcheck:jni reports a native frame that keeps more local references than it may.
        int before = Calls.events.size();
        Driver.logEvents(200);
        check(Calls.events.size() == before + 200, "every event of one native call arrived");
        check(last(Calls.events).equals("jni_probe 199"), "in order");
    }

    private static void natives() throws InterruptedException {
        int[] products = {1, 6, 67};
        int[] bought = new int[products.length];
        int threads = 8;
        int perThread = 30;
        CountDownLatch go = new CountDownLatch(1);
        List<Thread> buyers = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            int first = t;
            buyers.add(new Thread(() -> {
                awaitQuietly(go);
                for (int k = 0; k < perThread; ++k)
                    Game.notifyItemBought(products[(first + k) % products.length]);
            }));
            for (int k = 0; k < perThread; ++k)
                ++bought[(first + k) % products.length];
        }
        buyers.forEach(Thread::start);
        go.countDown();
        for (Thread buyer : buyers)
            buyer.join();
        for (int i = 0; i < products.length; ++i)
            check(Driver.intSetting("item_bought" + products[i]) == bought[i], "every unit of " + products[i] + " counted");

        // The level scene credits one coin pack a frame and keeps what it cannot grant.
        int coins = Driver.coins();
        Driver.stepFrames(60 * 4);
        check(Driver.intSetting("item_bought1") == 0 && Driver.intSetting("item_bought6") == 0, "coin packs taken");
        check(Driver.intSetting("item_bought67") == bought[2], "the product the scene cannot grant is kept");
        int credited = bought[0] * Driver.packCoins(1) + bought[1] * Driver.packCoins(6);
        check(Driver.coins() == coins + credited, "each coin pack credited once: " + (Driver.coins() - coins));

        int watched = Driver.notificationCount("msg_video_watched");
        Game.sendVideoWatched();
        Game.sendVideoWatched();
        Driver.stepFrames(75);
        check(Driver.notificationCount("msg_video_watched") == watched + 1, "two reports before a check post once");

        Game.sendVideoStatus(1);
        Game.sendOfferwallStatus();
        Game.notifyShowOurBigAd();
        Driver.stepFrames(60);
    }

    private static void missingGetValue() {
        check(Calls.valueIds.isEmpty(), "the namesake with another signature is never called");
        check(Calls.events.get(0).equals("game_install lang@-1#screen-1"), "values read -1: " + Calls.events);
        check(Driver.valueFromNewThread(1) == -1, "also on a new thread");
    }

    private static void throwing() {
        check(Calls.thrown.get() >= 5, "start-up asked twice and logged three events: " + Calls.thrown);
        check(Calls.events.isEmpty(), "the events are lost");
        Driver.requestVideo();
        check(last(Calls.messages) == 8, "messages still go through: " + Calls.messages);
        check(Driver.valueFromNewThread(3) == -1, "a value that throws reads -1");
        check(!last(Calls.valueCallers).isAlive(), "the new thread was detached after its calls");
        Driver.stepFrames(60);
        check(Driver.intSetting("start_times") == 1, "the game goes on");
    }

    private static void noBridge() {
        Driver.requestVideo();
        Driver.logEvents(3);
        check(Driver.valueFromNewThread(3) == -1, "values read -1");
        Game.notifyItemBought(67);
        Driver.stepFrames(60);
        check(Driver.intSetting("item_bought67") == 1, "the natives still reach the game");
    }

    private static boolean startsWith(List<String> list, List<String> prefix) {
        return list.size() >= prefix.size() && list.subList(0, prefix.size()).equals(prefix);
    }

    private static <T> T last(List<T> list) {
        check(!list.isEmpty(), "something was received");
        return list.get(list.size() - 1);
    }

    private static void awaitQuietly(CountDownLatch latch) {
        try {
            latch.await();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static void delete(Path path) {
        try {
            Files.delete(path);
        } catch (IOException e) {
            System.err.println("left behind: " + path);
        }
    }

    private static void check(boolean condition, String what) {
        if (!condition)
            throw new AssertionError(what);
    }
}
