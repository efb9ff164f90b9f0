"use strict";
// The script of the two bundled video pages. The app hands the page its arguments as one JSON text
// over the WebChannel once the page has loaded; the page drives its player through an adapter and,
// on the reporting page, keeps the furthest point watched and the lock on seeking past it.

// The video service's embedded player, through its player script.
function videoServiceAdapter(container, address) {
    var frame = document.createElement("iframe");
    frame.src = address;
    frame.allow = "autoplay; fullscreen; picture-in-picture";
    frame.setAttribute("allowfullscreen", "");
    container.appendChild(frame);
    var player = null;
    var waiting = [];
    var script = document.createElement("script");
    script.src = "https://player.vimeo.com/api/player.js";
    script.onload = function () {
        player = new Vimeo.Player(frame);
        waiting.forEach(function (action) { action(); });
        waiting = [];
    };
    document.head.appendChild(script);
    function whenReady(action) { if (player) action(); else waiting.push(action); }
    return {
        seek: function (seconds) { whenReady(function () { player.setCurrentTime(seconds); }); },
        play: function () { whenReady(function () { player.play(); }); },
        onReady: function (callback) { whenReady(function () { player.ready().then(callback); }); },
        onTime: function (callback) {
            whenReady(function () {
                player.on("timeupdate", function (data) { callback(data.seconds); });
                player.on("seeked", function (data) { callback(data.seconds); });
            });
        }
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
