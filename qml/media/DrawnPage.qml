pragma Singleton
import QtQuick

// Whether a page has drawn: the page is asked, in a world of the app's own (the caller names it), to
// answer on the console after two animation frames (the second comes once the first has been drawn).
// The tour takes a web page's picture only after that.
QtObject {
    id: drawn

    readonly property string answer: "velmora:page-drawn"

    function ask(view, world) {
        view.runJavaScript("requestAnimationFrame(function () { requestAnimationFrame(function () { "
                           + "console.log('" + drawn.answer + "'); }); });", world)
    }
    // The same once the page's player is in place and a video in it has a frame to show (or after
    // ten seconds, so that a page without one is still taken).
    function askWhenMediaReady(view, world) {
        view.runJavaScript("(function wait(round) {"
                           + " var player = document.getElementById('player');"
                           + " var video = document.querySelector('video');"
                           + " var ready = player && player.children.length > 0 && (!video || video.readyState >= 2);"
                           + " if (ready || round > 200)"
                           + "  requestAnimationFrame(function () { requestAnimationFrame(function () {"
                           + "   console.log('" + drawn.answer + "'); }); });"
                           + " else setTimeout(function () { wait(round + 1); }, 50);"
                           + "})(0);", world)
    }
    function isAnswer(message) {
        return message === drawn.answer
    }
}
