/*
 * Records the input of a game frame by frame as lines of JSON and plays it back. InputRecorder
 * writes a header with the starting state and then appends each polled frame, leaving out most of
 * what has not changed since the frame before. ReplayText::Read turns such a text back into full
 * frames by carrying left-out members over, and InputPlayer puts these frames in place of the
 * polled input. Writer and reader must therefore agree on which members carry over and which hold
 * for one frame only. The player's store and clock are restored by separate calls.
 */
#include "platform/input/InputReplay.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/KeyValueTable.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace wb {

namespace {

// Ordered, so the game's objects read back as it wrote them.
using Json = nlohmann::ordered_json;

// ReadHeader accepts this version alone, so raising it shuts out replays written before. The
// messages in ReadHeader spell the number out themselves and have to change with it.
constexpr int kVersion = 1;
constexpr const char* kMagic = "wingbound";

// Key names in the text, in the order of Key: a replay survives a reordering of the enumeration.
// clang-format off
constexpr const char* kKeyNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Up", "Down", "Left", "Right", "Escape", "Space", "Enter",
};
// clang-format on
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count), "every key has a name");

// A frame longer than this is no frame of play (the engine counts at most 0.1 s of it anyway).
constexpr double kMaxFrameSeconds = 3600.0;

// For example 0.1f is written as 0.100000001. The longest result, with sign, point and exponent,
// is about 15 characters and fits the buffer with room to spare.
void AppendFloat(std::string& text, const float value) {
    char number[32];
    // Nine significant digits read back to the same float.
    std::snprintf(number, sizeof number, "%.9g", static_cast<double>(value));
    text += number;
}

// A pointer pressed in this frame and still held gives "dp", one just released gives "r", and a
// hovering one gives an empty text. ReadPointer takes the letters in any order.
void AppendFlags(std::string& text, const Pointer& p) {
    text += '"';
    if (p.isDown) text += 'd';
    if (p.pressedThisFrame) text += 'p';
    if (p.releasedThisFrame) text += 'r';
    text += '"';
}

void AppendPointer(std::string& text, const Pointer& p) {
    text += '[';
    text += std::to_string(p.id);
    text += ',';
    AppendFloat(text, p.position.x);
    text += ',';
    AppendFloat(text, p.position.y);
    text += ',';
    AppendFlags(text, p);
    text += ']';
}

// Compares floats exactly on purpose: with a tolerance, small moves would be left out of the text
// and the played positions would differ from the recorded ones.
bool SamePointer(const Pointer& a, const Pointer& b) {
    return a.id == b.id && a.position.x == b.position.x && a.position.y == b.position.y &&
           a.isDown == b.isDown && a.pressedThisFrame == b.pressedThisFrame &&
           a.releasedThisFrame == b.releasedThisFrame;
}

// Order counts as well as content, because Input treats the front pointer as the primary one.
bool SamePointers(const std::vector<Pointer>& a, const std::vector<Pointer>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SamePointer(a[i], b[i])) return false;
    return true;
}

bool SameScreen(const Screen& a, const Screen& b) {
    return a.width == b.width && a.height == b.height && a.pixelRatio == b.pixelRatio &&
           a.safeArea == b.safeArea;
}

bool AnySet(const std::array<bool, static_cast<size_t>(Key::Count)>& keys) {
    for (const bool k : keys)
        if (k) return true;
    return false;
}

// Begins with a comma, so it has to follow another member; AppendFrame writes dt first, which
// ensures that. With W and Up set and the member "keys" it adds ,"keys":["W","Up"]. With no key
// set it writes an empty list, which is how a replay says that all held keys were let go.
void AppendKeys(std::string& text, const char* member,
                const std::array<bool, static_cast<size_t>(Key::Count)>& keys) {
    text += ",\"";
    text += member;
    text += "\":[";
    bool first = true;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i]) continue;
        if (!first) text += ',';
        first = false;
        text += '"';
        text += kKeyNames[i];
        text += '"';
    }
    text += ']';
}

// --- reading ------------------------------------------------------------------------------------------

// Reads one line's members; the first problem found is kept as "expected …".
class LineReader {
public:
    std::optional<std::string> problem;

    // Keeps the first problem and ignores later ones. The readers carry on with a neutral value
    // after a failure, so their callers need to test the problem only at certain points and not
    // after each member.
    void Fail(const std::string& expected) {
        if (!problem) problem = "expected " + expected;
    }

    std::optional<double> Number(const Json& value, const std::string& what) {
        if (!value.is_number()) {
            Fail(what + " as a number");
            return std::nullopt;
        }
        const double number = value.get<double>();
        if (!std::isfinite(number)) {
            Fail(what + " as a finite number");
            return std::nullopt;
        }
        return number;
    }

    float Float(const Json& value, const std::string& what) {
        const std::optional<double> number = Number(value, what);
        return number ? static_cast<float>(*number) : 0.0f;
    }

    // Returns a value within the limits even on failure, namely the least one, so the casts at the
    // call sites stay in range. A number written as 1.0 is a float to the JSON library and is
    // refused.
    long long Integer(const Json& value, const std::string& what, const long long least,
                      const long long most) {
        // The library keeps large positive numbers as unsigned, so they are compared as unsigned
        // before the conversion below. Without this, 18446744073709551615 would turn into -1 and
        // pass as a pointer id. The cast of the upper limit relies on it not being negative.
        if (!value.is_number_integer() ||
            (value.is_number_unsigned() &&
             value.get<unsigned long long>() > static_cast<unsigned long long>(most))) {
            Fail(what + " as a whole number from " + std::to_string(least) + " to " + std::to_string(most));
            return least;
        }
        const long long number = value.get<long long>();
        if (number < least || number > most) {
            Fail(what + " as a whole number from " + std::to_string(least) + " to " + std::to_string(most));
            return least;
        }
        return number;
    }

    // A size of 0 accepts an array of any length. The result points at the value passed in and is
    // valid only as long as that value; nullptr means the problem has been noted.
    const Json* Array(const Json& value, const std::string& what, const size_t size) {
        if (!value.is_array() || (size > 0 && value.size() != size)) {
            Fail(what + (size > 0 ? " as an array of " + std::to_string(size) : " as an array"));
            return nullptr;
        }
        return &value;
    }

    Pointer ReadPointer(const Json& value, const std::string& what) {
        // Starts with all flags false, so a flag is set only by its letter. After a wrong element
        // the rest is still read, and the caller rejects the line by the noted problem.
        Pointer p;
        const Json* items = Array(value, what + " [id, x, y, flags]", 4);
        if (!items) return p;
        p.id = static_cast<int>(Integer((*items)[0], what + "'s id", -2147483647, 2147483647));
        p.position = Vector2(Float((*items)[1], what + "'s x"), Float((*items)[2], what + "'s y"));
        const Json& flags = (*items)[3];
        if (!flags.is_string()) {
            Fail(what + "'s flags as a text of d, p and r");
            return p;
        }
        for (const char c : flags.get<std::string>()) {
            if (c == 'd')
                p.isDown = true;
            else if (c == 'p')
                p.pressedThisFrame = true;
            else if (c == 'r')
                p.releasedThisFrame = true;
            else
                Fail(what + "'s flags as a text of d, p and r");
        }
        return p;
    }

    void ReadKeys(const Json& value, const std::string& what,
                  std::array<bool, static_cast<size_t>(Key::Count)>& keys) {
        // The list names the complete set and not additions. The array still holds the keys of the
        // frame before, which would otherwise stay pressed.
        keys.fill(false);
        if (!Array(value, what + " of key names", 0)) return;
        for (const Json& name : value) {
            bool known = false;
            if (name.is_string())
                for (size_t i = 0; i < keys.size(); ++i)
                    if (name.get<std::string>() == kKeyNames[i]) {
                        // The position in kKeyNames is the value of Key, which is why that table
                        // has to follow the order of the enumeration.
                        keys[i] = true;
                        known = true;
                    }
            if (!known) Fail(what + " of key names (A-Z, 0-9, Up, Down, Left, Right, Escape, Space, Enter)");
        }
    }
};

// Checks in stages. A wrong mark or version returns at once, as the rest may then be laid out
// differently; the members are looked at only after that. False always comes with a problem set,
// which Read relies on when it builds its message.
bool ReadHeader(const Json& line, Replay& replay, LineReader& reader) {
    if (!line.is_object() || !line.contains("replay") || line["replay"] != kMagic) {
        reader.Fail("a replay header {\"replay\":\"wingbound\",\"version\":1,...}");
        return false;
    }
    if (!line.contains("version") || line["version"] != kVersion) {
        reader.Fail("\"version\":1 (this game reads replays of version 1)");
        return false;
    }
    // Unknown names are refused, so a misspelt member is reported and not silently passed over.
    for (const auto& [name, value] : line.items())
        if (name != "replay" && name != "version" && name != "game" && name != "start" && name != "store")
            reader.Fail("only replay, version, game, start and store in the header, not " + name);
    if (!line.contains("game") || !line["game"].is_object()) reader.Fail("\"game\" as an object");
    if (!line.contains("store") || !line["store"].is_object()) reader.Fail("\"store\" as an object");
    if (!line.contains("start") || !line["start"].is_object()) reader.Fail("\"start\" as an object");
    // Needed before the reads below: on a constant JSON object, operator[] requires the key to
    // exist. The members of start get the same treatment further down.
    if (reader.problem) return false;
    replay.game = line["game"].dump();
    replay.store = line["store"].dump();
    // The table is filled only to test the text and is then dropped. InputPlayer::RestoreStore
    // parses the same text later and has no way to report an error.
    KeyValueTable table;
    std::string storeError;
    if (!KeyValueTable::FromJson(replay.store, table, storeError)) {
        reader.Fail("\"store\" as a store's keys with texts and whole numbers (" + storeError + ")");
        return false;
    }
    const Json& start = line["start"];
    Time& time = replay.start.time;
    const char* members[] = {
        "time", "unscaledTime", "frameCount", "timeScale", "maximumDeltaTime", "fixedAccumulator", "random"};
    for (const char* member : members)
        if (!start.contains(member)) reader.Fail(std::string("\"") + member + "\" in start");
    if (reader.problem) return false;
    time.time = reader.Number(start["time"], "start's time").value_or(0.0);
    time.unscaledTime = reader.Number(start["unscaledTime"], "start's unscaledTime").value_or(0.0);
    time.frameCount =
        static_cast<int>(reader.Integer(start["frameCount"], "start's frameCount", 0, 2147483647));
    time.timeScale = reader.Float(start["timeScale"], "start's timeScale");
    time.maximumDeltaTime = reader.Float(start["maximumDeltaTime"], "start's maximumDeltaTime");
    replay.start.fixedAccumulator =
        reader.Number(start["fixedAccumulator"], "start's fixedAccumulator").value_or(0.0);
    // The upper limit 4294967295 is the largest 32-bit unsigned value, so the cast keeps each
    // accepted word whole.
    if (const Json* words = reader.Array(start["random"], "start's random", 4))
        for (size_t i = 0; i < 4; ++i)
            replay.start.random[i] =
                static_cast<uint32_t>(reader.Integer((*words)[i], "start's random words", 0, 4294967295ll));
    return !reader.problem;
}

// The frame comes in holding the values of the line before, and only the members present replace
// them. After a frame with W held, the line {"dt":0.016} gives another frame with W still held. A
// failed line can leave the frame half updated, so the caller must not store it.
void ReadFrame(const Json& line, ReplayFrame& frame, LineReader& reader) {
    if (!line.is_object() || !line.contains("dt")) {
        reader.Fail("a frame {\"dt\":seconds,...} or the end {\"end\":{...}}");
        return;
    }
    // What holds for one frame only starts afresh; the rest carries over from the frame before.
    frame.input.keysDown.fill(false);
    frame.pauseChanges.clear();
    for (const auto& [name, value] : line.items()) {
        if (name == "dt") {
            const std::optional<double> seconds = reader.Number(value, "dt");
            // When dt was no number, Number has already noted that and the range test is skipped.
            if (seconds && (*seconds < 0.0 || *seconds > kMaxFrameSeconds))
                reader.Fail("dt from 0 to 3600 seconds");
            frame.realSeconds = static_cast<float>(seconds.value_or(0.0));
        } else if (name == "screen") {
            // The covered strips follow when the screen has any: a notch moves where the interface lies,
            // and so where a recorded tap lands.
            const bool covered = value.is_array() && value.size() == 7;
            if (const Json* items = reader.Array(
                    value, "screen [width, height, ratio] or [width, height, ratio, top, right, bottom, left]",
                    covered ? 7 : 3)) {
                frame.screen.width =
                    static_cast<int>(reader.Integer((*items)[0], "screen's width", 0, 1 << 20));
                frame.screen.height =
                    static_cast<int>(reader.Integer((*items)[1], "screen's height", 0, 1 << 20));
                frame.screen.pixelRatio = reader.Float((*items)[2], "screen's ratio");
                if (covered)
                    frame.screen.safeArea = {reader.Float((*items)[3], "screen's top inset"),
                                             reader.Float((*items)[4], "screen's right inset"),
                                             reader.Float((*items)[5], "screen's bottom inset"),
                                             reader.Float((*items)[6], "screen's left inset")};
            }
        } else if (name == "axis") {
            if (const Json* items = reader.Array(value, "axis [x, y]", 2))
                frame.input.axis =
                    Vector2(reader.Float((*items)[0], "axis x"), reader.Float((*items)[1], "axis y"));
        } else if (name == "pointers") {
            // A pointers member always lists the whole set, so what was carried over is dropped
            // first; an empty array means that none is left.
            frame.input.pointers.clear();
            if (reader.Array(value, "pointers", 0))
                for (const Json& p : value)
                    frame.input.pointers.push_back(reader.ReadPointer(p, "a pointer"));
        } else if (name == "last") {
            frame.input.lastPointer = reader.ReadPointer(value, "last");
        } else if (name == "keys") {
            reader.ReadKeys(value, "keys", frame.input.keysHeld);
        } else if (name == "keysDown") {
            reader.ReadKeys(value, "keysDown", frame.input.keysDown);
        } else if (name == "pause") {
            if (reader.Array(value, "pause", 0))
                for (const Json& change : value) {
                    // The entries keep their order, because the last one decides whether the
                    // played frame is paused.
                    if (!change.is_boolean())
                        reader.Fail("pause as an array of true and false");
                    else
                        frame.pauseChanges.push_back(change.get<bool>());
                }
        } else {
            reader.Fail("only dt, screen, axis, pointers, last, keys, keysDown and pause in a frame, not " +
                        name);
        }
    }
}

}  // namespace

// --- writing ------------------------------------------------------------------------------------------

std::string ReplayText::Header(const Replay& replay) {
    nlohmann::ordered_json header;
    header["replay"] = kMagic;
    header["version"] = kVersion;
    // With exceptions turned off, a text that does not parse yields a discarded value, which is no
    // object and becomes {} below. The header thus always has the object ReadHeader asks for. The
    // store is treated the same way.
    header["game"] = nlohmann::ordered_json::parse(replay.game, nullptr, false);
    if (!header["game"].is_object()) header["game"] = nlohmann::ordered_json::object();
    const Time& time = replay.start.time;
    nlohmann::ordered_json start;
    start["time"] = time.time;
    start["unscaledTime"] = time.unscaledTime;
    start["frameCount"] = time.frameCount;
    start["timeScale"] = time.timeScale;
    start["maximumDeltaTime"] = time.maximumDeltaTime;
    start["fixedAccumulator"] = replay.start.fixedAccumulator;
    start["random"] = replay.start.random;
    header["start"] = start;
    header["store"] = nlohmann::ordered_json::parse(replay.store, nullptr, false);
    if (!header["store"].is_object()) header["store"] = nlohmann::ordered_json::object();
    // An indent of -1 puts everything on one line, and line breaks inside texts are escaped, so
    // the header cannot spill into the frame lines. The replace handler swaps invalid UTF-8 for a
    // replacement character where the default would throw.
    return header.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// The previous frame must be the one appended to this text just before, or nullptr for the first.
// Given another one, changes would be left out and the reader would carry on stale values.
void ReplayText::AppendFrame(std::string& text, const ReplayFrame& frame, const ReplayFrame* previous) {
    text += "{\"dt\":";
    AppendFloat(text, frame.realSeconds);
    const InputFrame& in = frame.input;
    // The first frame always gives the screen; Read insists on it, as there is nothing to carry
    // over yet.
    if (!previous || !SameScreen(frame.screen, previous->screen)) {
        text += ",\"screen\":[" + std::to_string(frame.screen.width) + ',' +
                std::to_string(frame.screen.height) + ',';
        AppendFloat(text, frame.screen.pixelRatio);
        if (frame.screen.safeArea != SafeArea{})
            for (const float inset : {frame.screen.safeArea.top, frame.screen.safeArea.right,
                                      frame.screen.safeArea.bottom, frame.screen.safeArea.left}) {
                text += ',';
                AppendFloat(text, inset);
            }
        text += ']';
    }
    if (!previous || in.axis.x != previous->input.axis.x || in.axis.y != previous->input.axis.y) {
        text += ",\"axis\":[";
        AppendFloat(text, in.axis.x);
        text += ',';
        AppendFloat(text, in.axis.y);
        text += ']';
    }
    // In the first frame an empty list can be left out, because the reader starts from a frame
    // without pointers. Later an empty list must be written when the frame before had some, or
    // they would stay held. The held keys follow the same rule.
    if (previous ? !SamePointers(in.pointers, previous->input.pointers) : !in.pointers.empty()) {
        text += ",\"pointers\":[";
        for (size_t i = 0; i < in.pointers.size(); ++i) {
            if (i > 0) text += ',';
            AppendPointer(text, in.pointers[i]);
        }
        text += ']';
    }
    if (!previous || !SamePointer(in.lastPointer, previous->input.lastPointer)) {
        text += ",\"last\":";
        AppendPointer(text, in.lastPointer);
    }
    if (previous ? in.keysHeld != previous->input.keysHeld : AnySet(in.keysHeld))
        AppendKeys(text, "keys", in.keysHeld);
    // Not compared with the frame before, since the reader clears these keys for each line: a key
    // pressed in two frames running has to appear in both. The pause changes work the same way.
    if (AnySet(in.keysDown)) AppendKeys(text, "keysDown", in.keysDown);
    if (!frame.pauseChanges.empty()) {
        text += ",\"pause\":[";
        for (size_t i = 0; i < frame.pauseChanges.size(); ++i) {
            if (i > 0) text += ',';
            text += frame.pauseChanges[i] ? "true" : "false";
        }
        text += ']';
    }
    text += "}\n";
}

std::string ReplayText::EndLine(const std::string_view endJson) {
    // In the order the game wrote it.
    const nlohmann::ordered_json end = nlohmann::ordered_json::parse(endJson, nullptr, false);
    nlohmann::ordered_json line;
    // A text that is not a JSON object is replaced by {}, so that Read accepts the line.
    line["end"] = end.is_object() ? end : nlohmann::ordered_json::object();
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string ReplayText::Write(const Replay& replay) {
    std::string text = Header(replay);
    // Each frame is written against its neighbour, as InputRecorder does while the game runs.
    for (size_t i = 0; i < replay.frames.size(); ++i)
        AppendFrame(text, replay.frames[i], i > 0 ? &replay.frames[i - 1] : nullptr);
    if (!replay.end.empty()) text += EndLine(replay.end);
    return text;
}

bool ReplayText::Read(const std::string_view text, const std::string_view name, Replay& replay,
                      std::string& error) {
    replay = Replay{};
    size_t at = 0;
    int lineNumber = 0;
    bool ended = false;
    // Lives outside the loop on purpose: members left out of a line keep their value from the line
    // before. The list receives a copy of it each time.
    ReplayFrame frame;
    const auto failAt = [&](const int number, const std::string& problem) {
        error = std::string(name) + ": line " + std::to_string(number) + ": " + problem;
        return false;
    };
    while (at < text.size()) {
        const size_t newline = text.find('\n', at);
        // The last line may lack its newline: the line then runs to the end of the text, and the
        // next position lies past it, which ends the loop. A final newline adds no empty line, but
        // an empty line in between fails as invalid JSON.
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view lineText = text.substr(at, end - at);
        if (!lineText.empty() && lineText.back() == '\r') lineText.remove_suffix(1);
        at = end + 1;
        ++lineNumber;
        if (ended) return failAt(lineNumber, "expected nothing after the end line");
        const nlohmann::ordered_json line = nlohmann::ordered_json::parse(lineText, nullptr, false);
        if (line.is_discarded()) return failAt(lineNumber, "expected one JSON object on the line");
        LineReader reader;
        if (lineNumber == 1) {
            if (!ReadHeader(line, replay, reader)) return failAt(lineNumber, *reader.problem);
            continue;
        }
        // A line with both end and dt is passed on to ReadFrame, which refuses end as an unknown
        // member.
        if (line.is_object() && line.contains("end") && !line.contains("dt")) {
            if (line.size() != 1 || !line["end"].is_object())
                return failAt(lineNumber, "expected the end line as {\"end\":{...}} alone");
            replay.end = line["end"].dump();
            ended = true;
            continue;
        }
        ReadFrame(line, frame, reader);
        if (lineNumber == 2 && !reader.problem && !line.contains("screen"))
            reader.Fail("the first frame to give the screen");
        if (reader.problem) return failAt(lineNumber, *reader.problem);
        replay.frames.push_back(frame);
    }
    if (lineNumber == 0) return failAt(1, "expected a replay header, not an empty file");
    if (replay.frames.empty()) return failAt(lineNumber + 1, "expected at least one frame");
    return true;
}

// --- recording ----------------------------------------------------------------------------------------

void InputRecorder::Begin(const std::string_view gameJson) {
    Replay start;
    start.game = std::string(gameJson);
    start.start = engine.clockState();
    // Only a MemoryKeyValueStore offers its table here. For another kind of store the cast gives
    // null and the replay's store text keeps its default.
    if (const auto* table = dynamic_cast<const MemoryKeyValueStore*>(&engine.store()))
        start.store = table->table().ToJson();
    replayText = ReplayText::Header(start);
    // With a count of 0, AfterPoll passes no previous frame, so the first one is written in full
    // and not compared with what an earlier recording left in last.
    frames = 0;
    recording = true;
}

void InputRecorder::Finish(const std::string_view endJson) {
    // A second call does nothing, which prevents two end lines; Read allows no line after the
    // first. The text itself stays until Begin or Discard.
    if (!recording) return;
    if (!endJson.empty()) replayText += ReplayText::EndLine(endJson);
    recording = false;
}

void InputRecorder::Discard() {
    replayText.clear();
    frames = 0;
    recording = false;
}

void InputRecorder::AfterPoll(FrameInput& frame) {
    if (!recording) return;
    // Two frames that trade places: once their lists have grown, a frame of play allocates only when the
    // text itself outgrows its room.
    ReplayFrame& now = current;
    // After the swap below, this object holds the frame from two polls ago, so each of its members
    // has to be overwritten here.
    now.realSeconds = frame.realSeconds;
    frame.input.CaptureInto(now.input);
    now.screen = frame.screen;
    now.pauseChanges = frame.pauseChanges;
    // Has to come before the swap, while last is still the frame written by the previous call.
    ReplayText::AppendFrame(replayText, now, frames > 0 ? &last : nullptr);
    std::swap(current, last);
    ++frames;
}

// --- playing ------------------------------------------------------------------------------------------

void InputPlayer::RestoreStore(const Replay& replay, KeyValueStore& store) {
    KeyValueTable table;
    std::string error;
    // Clears first, so that keys missing from the replay do not linger from an earlier session. If
    // the text does not parse, the store stays empty.
    store.DeleteAll();
    if (!KeyValueTable::FromJson(replay.store, table, error)) return;
    for (const KeyValueTable::Entry& entry : table.entries()) {
        if (const auto* text = std::get_if<std::string>(&entry.value))
            store.SetString(entry.key, *text);
        else
            store.SetInt(entry.key, std::get<int>(entry.value));
    }
}

// Puts back the clock values, fixed-step remainder and random words the header holds. The frames
// carry only their length and input, so playing them from another starting state could lead to a
// different run.
void InputPlayer::RestoreStart(const Replay& replay, Engine& engine) {
    engine.RestoreClockState(replay.start);
}

void InputPlayer::AfterPoll(FrameInput& frame) {
    // When the replay is used up, the frame is left as it was polled and the devices' own input
    // reaches the game again.
    if (finished()) return;
    // Uses up one recorded frame for each poll, so the two must stay in step.
    const ReplayFrame& recorded = replay.frames[next++];
    frame.realSeconds = recorded.realSeconds;
    frame.input.Restore(recorded.input);
    frame.screen = recorded.screen;
    frame.pauseChanges = recorded.pauseChanges;
    // Changes of true and then false within one frame leave the game running. Without a change,
    // the paused flag keeps the value it came with.
    if (!recorded.pauseChanges.empty()) frame.paused = recorded.pauseChanges.back();
}

}  // namespace wb
