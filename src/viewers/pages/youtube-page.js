"use strict";
// The script of the bundled YouTube page, run in the app's own world, where the view keeps the
// WebChannel. YouTube's IFrame player API runs in the page's main world and cannot reach the channel:
// a small relay of the app's, placed in the main world, makes the player there and passes times,
// durations, readiness, errors and the two commands (seek, duration) through window messages that
// carry nothing else. The app judges every report again (times are kept within the video).

// The relay, run in the page's main world: loads the API script, makes the player, reports ready, the
// played time every half second while playing and after a seek, durations it is asked for, and
// errors. When the API script cannot load, it says so at once.
function youTubeRelay() {
    var player = null;
    var timer = null;
    function tell(kind, fields) {
        var message = { velmoraYouTube: kind };
        for (var name in fields)
            message[name] = fields[name];
        window.postMessage(message, "*");
    }
    function reportTime() {
        if (!player || typeof player.getCurrentTime !== "function")
            return;
        var seconds = player.getCurrentTime();
        if (typeof seconds === "number" && isFinite(seconds) && seconds >= 0)
            tell("playedTime", { seconds: seconds });
    }
    function stateChanged(event) {
        var playing = event.data === YT.PlayerState.PLAYING;
        if (playing && !timer)
            timer = setInterval(reportTime, 500);
        if (!playing && timer) {
            clearInterval(timer);
            timer = null;
        }
        reportTime();
    }
    function start(command) {
        var vars = {};
        command.playerVars.forEach(function (pair) { vars[pair[0]] = pair[1]; });
        window.onYouTubeIframeAPIReady = function () {
            player = new YT.Player("player", {
                width: "100%",
                height: "100%",
                videoId: command.videoId,
                playerVars: vars,
                events: {
                    onReady: function () { tell("ready", {}); },
                    onStateChange: stateChanged,
                    onError: function (event) { tell("error", { code: event.data }); }
                }
            });
        };
        var script = document.createElement("script");
        script.src = command.apiUrl;
        script.onerror = function () { tell("error", { code: "api-unavailable" }); };
        document.head.appendChild(script);
    }
    var started = false;
    window.addEventListener("message", function (event) {
        var command = event.data;
        if (event.source !== window || !command || typeof command.velmoraYouTubeCommand !== "string")
            return;
        if (command.velmoraYouTubeCommand === "start") {
            if (!started) {
                started = true;
                start(command);
            }
        } else if (command.velmoraYouTubeCommand === "seek") {
            if (player) {
                player.seekTo(Number(command.seconds) || 0, command.allowSeekAhead === true);
                reportTime();
            }
        } else if (command.velmoraYouTubeCommand === "duration") {
            if (!player)
                return;
            var seconds = player.getDuration();
            if (typeof seconds === "number" && isFinite(seconds) && seconds > 0)
                tell("duration", { id: command.id, seconds: seconds });
            else
                tell("duration", { id: command.id, error: "unavailable" });
        }
    });
}

// The app's side: hands the relay its arguments once they arrive, passes the app's commands to it
// and its reports, field by field, to the channel.
function startYouTubePage() {
    var relay = document.createElement("script");
    relay.textContent = "(" + youTubeRelay.toString() + ")();";
    document.head.appendChild(relay);
    function toRelay(command) { window.postMessage(command, "*"); }
    new QWebChannel(qt.webChannelTransport, function (channel) {
        var page = channel.objects.page;
        var started = false;
        function take() {
            if (started || !page.arguments)
                return;
            started = true;
            var args = JSON.parse(page.arguments);
            toRelay({ velmoraYouTubeCommand: "start", videoId: String(args.videoId),
                      playerVars: args.playerVars, apiUrl: String(args.apiUrl) });
        }
        window.addEventListener("message", function (event) {
            var data = event.data;
            if (event.source !== window || !data || typeof data.velmoraYouTube !== "string")
                return;
            if (data.velmoraYouTube === "ready")
                page.postMessage("ready", {});
            else if (data.velmoraYouTube === "playedTime")
                page.postMessage("playedTime", { seconds: data.seconds });
            else if (data.velmoraYouTube === "duration")
                page.postMessage("duration", data.error !== undefined ? { id: data.id, error: data.error }
                                                                      : { id: data.id, seconds: data.seconds });
            else if (data.velmoraYouTube === "error")
                page.postMessage("error", { code: data.code });
        });
        page.command.connect(function (text) {
            var command = JSON.parse(text);
            if (command.op === "seek")
                toRelay({ velmoraYouTubeCommand: "seek", seconds: command.seconds,
                          allowSeekAhead: command.allowSeekAhead === true });
            else if (command.op === "duration")
                toRelay({ velmoraYouTubeCommand: "duration", id: command.id });
        });
        page.argumentsChanged.connect(take);
        page.postMessage("connected", {});
        take();
    });
}
