"use strict";
// The script of the two bundled video pages, run in the app's own world (the view keeps the channel
// there). The app hands the page its arguments as one JSON text over the WebChannel once the page has
// loaded; the page drives its player through an adapter and,
// on the reporting page, keeps the furthest point watched and the lock on seeking past it.

// The video service's embedded player, through its player script. This script runs in the app's own
// world, which holds the channel; the service's script runs in the page's main world and cannot reach
// it. A small relay of the app's, placed in the main world, drives the service's player: it hears
// commands (seek, play) and tells when the player is ready and where it is, through window messages
// that carry nothing else.
function videoServiceRelay() {
    var frame = document.querySelector("#player iframe");
    function tell(kind, seconds) { window.postMessage({ velmoraVideoPage: kind, seconds: seconds }, "*"); }
    var script = document.createElement("script");
    script.src = "https://player.vimeo.com/api/player.js";
    script.onload = function () {
        var player = new Vimeo.Player(frame);
        window.addEventListener("message", function (event) {
            var data = event.data;
            if (event.source !== window || !data || typeof data.velmoraVideoCommand !== "string")
                return;
            if (data.velmoraVideoCommand === "seek")
                player.setCurrentTime(Number(data.seconds) || 0);
            else if (data.velmoraVideoCommand === "play")
                player.play();
        });
        player.on("timeupdate", function (data) { tell("time", data.seconds); });
        player.on("seeked", function (data) { tell("time", data.seconds); });
        player.ready().then(function () { tell("ready", 0); });
    };
    document.head.appendChild(script);
}

function videoServiceAdapter(container, address) {
    var frame = document.createElement("iframe");
    frame.src = address;
    frame.allow = "autoplay; fullscreen; picture-in-picture";
    frame.setAttribute("allowfullscreen", "");
    container.appendChild(frame);
    var ready = false;
    var waiting = [];
    var timeCallbacks = [];
    window.addEventListener("message", function (event) {
        var data = event.data;
        if (event.source !== window || !data || typeof data.velmoraVideoPage !== "string")
            return;
        if (data.velmoraVideoPage === "ready" && !ready) {
            ready = true;
            waiting.forEach(function (action) { action(); });
            waiting = [];
        } else if (data.velmoraVideoPage === "time") {
            var seconds = Number(data.seconds);
            timeCallbacks.forEach(function (callback) { callback(seconds); });
        }
    });
    var relay = document.createElement("script");
    relay.textContent = "(" + videoServiceRelay.toString() + ")();";
    document.head.appendChild(relay);
    function whenReady(action) { if (ready) action(); else waiting.push(action); }
    function command(name, seconds) {
        window.postMessage({ velmoraVideoCommand: name, seconds: seconds }, "*");
    }
    return {
        seek: function (seconds) { whenReady(function () { command("seek", seconds); }); },
        play: function () { whenReady(function () { command("play", 0); }); },
        onReady: function (callback) { whenReady(callback); },
        onTime: function (callback) { timeCallbacks.push(callback); }
    };
}

// An HTML5 video of the address itself: tests and the tour play a small local file with it.
function html5VideoAdapter(container, address) {
    var video = document.createElement("video");
    video.controls = true;
    video.playsInline = true;
    video.preload = "auto";
    video.src = address;
    container.appendChild(video);
    return {
        video: video,
        seek: function (seconds) { video.currentTime = seconds; },
        play: function () { var playing = video.play(); if (playing) playing.catch(function () {}); },
        onReady: function (callback) {
            if (video.readyState >= 1) callback();
            else video.addEventListener("loadedmetadata", callback, { once: true });
        },
        onTime: function (callback) {
            video.addEventListener("timeupdate", function () { callback(video.currentTime); });
            video.addEventListener("seeked", function () { callback(video.currentTime); });
        }
    };
}

// How far past the furthest point a locked player may be before it is taken back (a time report
// comes about every quarter second while playing).
var lockTolerance = 1.0;

// The recent position and the furthest point, and the lock: a position past the furthest point
// while seeking is locked is taken back to the furthest point and not reported.
function watchProgress(adapter, args, report) {
    var state = {
        recentTime: Math.max(Number(args.startTime) || 0, 0),
        maxTime: Math.max(Number(args.elapsedTime) || 0, 0),
        locked: args.isScrubbingLocked === true,
        snapBacks: 0
    };
    adapter.onReady(function () {
        if (state.recentTime > 0)
            adapter.seek(state.recentTime);
        adapter.play();
    });
    adapter.onTime(function (seconds) {
        if (!isFinite(seconds) || seconds < 0)
            return;
        if (state.locked && seconds > state.maxTime + lockTolerance) {
            state.snapBacks += 1;
            console.log("Seeked beyond the furthest point: back to " + state.maxTime);
            adapter.seek(state.maxTime);
            return;
        }
        state.recentTime = seconds;
        if (seconds > state.maxTime)
            state.maxTime = seconds;
        report("videoProgress", { recentTime: state.recentTime, maxTime: state.maxTime });
    });
    return state;
}

// Starts the page once its arguments arrive: `reports` is false on the public page.
function startVideoPage(reports) {
    new QWebChannel(qt.webChannelTransport, function (channel) {
        var page = channel.objects.page;
        var started = false;
        function take(text) {
            if (started || !text)
                return;
            started = true;
            var args = JSON.parse(text);
            var container = document.getElementById("player");
            if (!args.videoURL)
                return;
            var adapter = args.adapter === "html5" ? html5VideoAdapter(container, args.videoURL)
                                                   : videoServiceAdapter(container, args.videoURL);
            // Reached by tests and the tour, which drive the page on its HTML5 adapter.
            window.videoPage = {
                adapter: adapter,
                args: args,
                post: function (name, body) { page.postMessage(name, body); }
            };
            if (reports) {
                window.videoPage.progress = watchProgress(adapter, args, window.videoPage.post);
            } else {
                adapter.onReady(function () { adapter.play(); });
            }
        }
        take(page.arguments);
        page.argumentsChanged.connect(function () { take(page.arguments); });
    });
}
