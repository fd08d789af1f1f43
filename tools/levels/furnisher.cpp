/*
 * Carries out the statements that furnish a room, adding shapes, lamps, texts, solids and markers
 * to the room and the plan. Each line is filled in by resolve, multiplied by copiesOf, and given
 * to addOne, which reads its place and hands the remaining values to the method for its word. A
 * prop sends its own lines back through add in an inner scope, whose frame is the prop's. All
 * random choices come from one sequence, so the order of the lines decides what each of them gets.
 */
#include "levels/furnisher.h"

#include <numeric>

namespace vant::levels {
namespace {

constexpr int kDeepestProp = 8;
constexpr int kMostRepeats = 200;

Mat4 shifted(Vec3 offset) { return composeMatrix(offset, {}, Vec3(1)); }

/// Two numbers are x and z.
Vec3 groundPoint(std::span<const float> numbers) {
    return {numbers.front(), numbers.size() == 3 ? numbers[1] : 0, numbers.back()};
}

}  // namespace

Furnisher::Furnisher(Plan& plan, Room& room, const Props& props, const MazeGrid* maze)
    : plan_(plan),
      room_(room),
      props_(props),
      maze_(maze),
      draws_(
          std::accumulate(room.name.begin(), room.name.end(), 1u, [](uint32_t sum, char c) { return sum * 31 + c; })) {}

void Furnisher::add(const Statement& line) { add(line, {.frame = shifted(room_.bounds.min), .markerPrefix = ""}); }

void Furnisher::add(const Statement& source, const Scope& scope) {
    // This first reading only settles how many copies there are and where they go. Each copy is
    // then resolved anew, so that a row of "red|blue" things can mix both.
    const Statement first = resolve(source, scope);
    for (const Mat4& copy : copiesOf(first)) {
        const Statement line = resolve(source, scope);
        if (line.word == "nothing") continue;
        // The result is not needed: this reads the repeat options of this statement too, which
        // expectAllRead would otherwise find unread.
        copiesOf(line);
        addOne(line, scope, copy);
        line.expectAllRead();
    }
}

Statement Furnisher::resolve(const Statement& source, const Scope& scope) {
    return source.rewritten([&](std::string text) {
        for (size_t at = 0; (at = text.find('$', at)) != text.npos;) {
            const size_t end = std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at + 1), text.size());
            const std::string name = text.substr(at + 1, end - at - 1);
            // The prop's own first line gives the names it takes with their defaults, and the line
            // that uses the prop may override them.
            const auto fallback = scope.definition ? scope.definition->option(name) : std::nullopt;
            if (!fallback) source.fail(fmt::format("the prop has no \"{}=\"", name));
            const std::string value = scope.use->option(name, fallback->text()).text();
            text.replace(at, end - at, value);
            // What was put in is not searched for another "$", but a "|" in it still takes part in
            // the choice below.
            at += value.size();
        }
        const size_t choices = std::ranges::count(text, '|') + 1;
        if (choices == 1) return text;
        // Each round drops one choice from the front: with a skip of 1, "a|b|c" becomes "b|c", and
        // "b" is returned.
        for (size_t skip = (draws_() >> 8) % choices; skip > 0; --skip) text.erase(0, text.find('|') + 1);
        return text.substr(0, text.find('|'));
    });
}

std::vector<Mat4> Furnisher::copiesOf(const Statement& line) const {
    std::vector<Mat4> copies{Mat4(1)};
    // Every move is applied to all copies so far, so the options multiply: a repeat of 3, 2 rows
    // and a mirror make 12. Later moves act from outside, so a ring turns whole rows.
    const auto multiply = [&](const std::vector<Mat4>& moves) {
        std::vector<Mat4> product;
        for (const Mat4& move : moves) {
            for (const Mat4& copy : copies) product.push_back(move * copy);
        }
        copies = product;
    };
    for (const char* name : {"repeat", "rows"}) {
        const auto option = line.option(name);
        if (!option) continue;
        const std::vector<float> numbers = option->numbers(3, 4);
        std::vector<Mat4> moves(Statement::Value(line, option->list()[0]).count(kMostRepeats));
        // The first number is the count and the rest are the step: "3,2,0" puts copies at x = 0, 2
        // and 4.
        for (float i = 0; Mat4 & move : moves) move = shifted(groundPoint(std::span(numbers).subspan(1)) * i++);
        multiply(moves);
    }
    if (const auto ring = line.option("ring")) {
        std::vector<Mat4> moves(ring->count(kMostRepeats));
        // Four copies turn by 0, 90, 180 and 270 degrees about the scope's origin, so the line's
        // own place sets the radius.
        for (float i = 0; Mat4 & move : moves) move = glm::mat4_cast(euler(0, 360 * i++ / float(moves.size()), 0));
        multiply(moves);
    }
    if (line.flag("mirror")) multiply({Mat4(1), composeMatrix({}, {}, {-1, 1, 1})});
    if (const auto letter = line.option("on")) {
        std::vector<Mat4> moves;
        if (maze_) std::ranges::transform(maze_->cellsWith(letter->text()[0]), std::back_inserter(moves), shifted);
        if (moves.empty()) line.fail(fmt::format("no cell of a maze here holds \"{}\"", letter->text()));
        multiply(moves);
    }
    return copies;
}

Mat4 Furnisher::readPlace(Cursor& values, bool takesYaw) const {
    const Statement::Value first = values.next();
    const Bounds local{Vec3(0), room_.bounds.size()};
    Mat4 place;
    if (const std::optional<Wall> wall = Wall::named(first.text(), local)) {
        std::vector<float> numbers = values.next().numbers(1, 3);
        numbers.resize(3);
        place = wall->frameAt(numbers[0], numbers[1], kHalfWall + numbers[2]);
    } else if (first.text() == "ceiling") {
        // The height counts from the ceiling, so a negative y hangs below it.
        place = shifted(groundPoint(values.next().numbers(2, 3)) + kUp * local.max.y);
    } else {
        place = shifted(groundPoint(first.numbers(2, 3)));
    }

    const Statement& line = values.line;
    const Statement::Value turn = line.option("turn", "0");
    Vec3 angles = turn.list().size() == 1 ? kUp * turn.number() : turn.vec3();
    // Other words read their next number as a value of their own, so a yaw may follow the place
    // only for markers and props.
    if (takesYaw && values.hasNumber()) angles.y += values.next().number();
    const Vec3 scale = line.option("scale", "1").vec3();
    if (scale.x * scale.y * scale.z == 0) line.fail("a scale cannot be 0");
    // The scale acts first, then the turn, then the place, so neither of the first two moves the
    // thing's origin.
    return place * composeMatrix({}, euler(angles), scale);
}

void Furnisher::addOne(const Statement& line, const Scope& scope, const Mat4& copy) {
    const bool isMarker = line.word == "marker", isProp = props_.contains(line.word);
    const bool isUnseenBox = line.word == "solid" || line.word == "footing" || line.word == "no-path";
    if (!isMarker && !isProp && !isUnseenBox && !isShapeWord(line.word) && line.word != "light" &&
        line.word != "text") {
        line.fail(fmt::format("there is no shape or prop \"{}\"", line.word));
    }
    Cursor values{line};
    const std::string markerName = isMarker ? values.next().text() : "";
    const Mat4 frame = scope.frame * copy * readPlace(values, isMarker || isProp);

    if (isMarker) {
        const Vec3 size = line.option("size", "0").vec3();
        // In a prop without a name the marker is left out, but its size has been read by then, so
        // the line does not fail for it.
        if (scope.markerPrefix) plan_.addMarker(line, *scope.markerPrefix + markerName, frame, size);
    } else if (isProp) {
        addProp(line, scope, frame);
    } else if (isUnseenBox) {
        addUnseenBox(values, frame);
    } else if (line.word == "light") {
        addLamp(values, frame);
    } else if (line.word == "text") {
        addText(values, frame);
    } else {
        addShape(values, frame, plan_, room_);
    }
}

void Furnisher::addProp(const Statement& line, const Scope& scope, const Mat4& frame) {
    // A prop that uses itself would never end, so props may nest eight deep and no further.
    if (scope.depth >= kDeepestProp) line.fail(fmt::format("\"{}\" contains itself", line.word));
    Scope inner{frame, &line, props_.at(line.word), {}, scope.depth + 1};
    const auto name = line.option("name");
    if (name && scope.markerPrefix) {
        plan_.addMarker(line, *scope.markerPrefix + name->text(), frame, {});
        // A marker "seat" in a prop named "desk" becomes "desk.seat".
        inner.markerPrefix = plan_.markers.back().name + ".";
    }
    try {
        for (const Statement& part : inner.definition->children) add(part, inner);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}\n  placed at {}", error.what(), line.place));
    }
}

void Furnisher::addLamp(Cursor values, const Mat4& frame) {
    const Statement& line = values.line;
    const Vec3 color = toPhysical(values.next().color().rgb());
    const float strength = values.next().number();
    const Lamp lamp{.position = Vec3(frame[3]),
                    .extent = glm::mat3(frame * composeMatrix({}, {}, line.option("size", "0.15").vec3())),
                    .aim = normalized(glm::mat3(frame) * line.option("aim", "0,-1,0").vec3()),
                    .coneCosine = std::cos(radians(line.option("cone", "360").positive() / 2)),
                    .power = color * strength,
                    .range = line.option("range", "9").positive(),
                    .shinesIn = plan_.lightingsOf(line)};
    if (lamp.shinesIn != 0 && strength > 0) room_.lamps.push_back(lamp);
}

void Furnisher::addText(Cursor values, const Mat4& frame) {
    // The text is kept with a pose, so the scale of the frame goes into the box.
    const Vec2 box = values.next().vec2() * Vec2(length(frame[0]), length(frame[1]));
    const Color color = values.next().color();
    room_.texts.push_back({values.next().text(), poseOf(frame), box, color});
}

void Furnisher::addUnseenBox(Cursor values, const Mat4& frame) {
    const Statement& line = values.line;
    const Vec3 size = values.next().vec3();
    // A solid belongs to the room and joins the navigation geometry when the level is compiled.
    // The other two go straight into that geometry and are not added to the room.
    if (line.word == "solid") {
        const auto kind = line.flag("floor") ? LevelSolid::Kind::Floor : LevelSolid::Kind::Furniture;
        room_.addSolid(Bounds::around({}, size), kind, frame);
        return;
    }
    const Pose pose = poseOf(frame);
    plan_.navigation.addBox(pose.position, size, pose.rotation, line.word == "footing" ? 0 : kNotWalkable);
}

}  // namespace vant::levels
