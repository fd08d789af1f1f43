/*
 * Turns a level's statements into a plan, in passes that depend on each other. First all top-level
 * lines are sorted and noted, so that styles, props and lightings may stand after the rooms that
 * use them. Then every room gets its bounds, then all openings are read, and last each room is
 * built and furnished. Rooms are known by one index throughout, in the plan, the headers, the
 * mazes and the openings.
 */
#include "levels/furnisher.h"

namespace vant::levels {
namespace {

constexpr float kLongestRoom = 120;
constexpr float kFinestTexel = 0.05f;
/// How far away the moon is taken to be, and how wide.
constexpr float kMoonDistance = 300;
constexpr float kMoonWidth = 12;

// Good for one plan, as read moves it out. It keeps pointers to the statements, which must outlive
// it.
class PlanReader {
public:
    Plan read(const std::vector<Statement>& statements) {
        for (const Statement& line : statements) declare(line);
        // This lighting has no groups, so everything shines in it unless its group is "off".
        if (plan_.lightings.empty()) plan_.lightings.push_back({"normal"});
        if (headers_.empty()) throw ContentError("a level needs at least one room");
        for (const Statement* header : headers_) layOut(*header);

        // All openings are gathered before any room is built, because a line in one room also cuts
        // a hole in the wall of its neighbour.
        std::vector<Openings> openings(headers_.size());
        for (size_t index = 0; index < headers_.size(); ++index) {
            for (const Statement& line : headers_[index]->children) {
                if (isOpeningWord(line.word)) readOpening(line, index, plan_, openings);
            }
        }
        for (size_t index = 0; index < headers_.size(); ++index) build(index, openings[index]);
        return std::move(plan_);
    }

private:
    void declare(const Statement& line) {
        if (line.word == "room" || line.word == "maze") {
            headers_.push_back(&line);
        } else if (line.word == "prop" || line.word == "style") {
            const std::string name = line[0].text();
            // Props and styles have separate tables and may share a name with each other, but
            // neither may take the word of a shape or an opening.
            const bool isNew = (line.word == "prop" ? props_ : styles_).emplace(name, &line).second;
            if (!isNew || isShapeWord(name) || isOpeningWord(name)) line.fail(fmt::format("\"{}\" is taken", name));
        } else if (line.word == "lighting") {
            if (plan_.lightings.size() == kMaxLightings) line.fail("there are too many lightings");
            plan_.lightings.push_back({line[0].text(), line[1].list()});
            line.expectAllRead();
        } else if (line.word == "moon") {
            const Vec2 angles = line[0].vec2();
            const Vec3 aim = euler(angles.x, angles.y, 0) * kForward;
            // Power is measured at one metre and light thins with the square of distance, so
            // multiplying by 300 * 300 = 90000 gives the written brightness at the moon's
            // distance.
            const Vec3 power = toPhysical(line[1].color().rgb()) * line[2].number() * kMoonDistance * kMoonDistance;
            // Placed opposite to its aim as seen from the world's origin, and shining in all
            // lightings.
            plan_.moon = {-aim * kMoonDistance, glm::mat3(kMoonWidth), aim, -1, power, 10 * kMoonDistance, ~0u};
            line.expectAllRead();
        } else {
            line.fail(fmt::format("\"{}\" cannot start a line that is not indented", line.word));
        }
    }

    /// From the room's own line, else from its style.
    Statement::Value setting(const Statement& header, std::string_view name, const char* fallback) const {
        const auto styleName = header.option("style");
        if (!styleName) return header.option(name, fallback);
        const auto style = styles_.find(styleName->text());
        if (style == styles_.end()) header.fail(fmt::format("there is no style \"{}\"", styleName->text()));
        // The fallback of value_or is worked out in any case, so the style is asked for this
        // setting even when the room overrides it.
        return header.option(name).value_or(style->second->option(name, fallback));
    }

    std::optional<Surface> surface(const Statement& header, std::string_view name, const char* fallback) const {
        const Statement::Value value = setting(header, name, fallback);
        return value.text() == "none" ? std::nullopt : std::optional(readSurface(header, value));
    }

    void layOut(const Statement& header) {
        const std::optional<MazeGrid>& maze =
            mazes_.emplace_back(header.word == "maze" ? std::optional(MazeGrid(header)) : std::nullopt);
        // A maze's size follows from its drawing, so its line gives only a name and a corner.
        const Vec2 corner = header[1].vec2(), size = maze ? maze->size() : header[2].vec2();
        if (std::min(size.x, size.y) <= 2 * kHalfWall || std::max(size.x, size.y) > kLongestRoom) {
            header.fail("no room can have that size");
        }
        Room room;
        room.name = header[0].text();
        // The place is a path and what follows its last colon, so "levels/cellar.txt:12" gives
        // "cellar".
        room.area = std::filesystem::path(header.place.substr(0, header.place.rfind(':'))).stem();
        room.bounds.min = {corner.x, setting(header, "y", "0").number(), corner.y};
        room.bounds.max = room.bounds.min + Vec3(size.x, setting(header, "height", "3").positive(), size.y);
        room.texel = std::max(setting(header, "texel", "0.15").positive(), kFinestTexel);
        room.ambient = toPhysical(setting(header, "ambient", "30343f").color().rgb());
        if (const Statement::Value sky = setting(header, "sky", "none"); sky.text() != "none") {
            room.sky = toPhysical(sky.color().rgb());
        }
        for (const Room& other : plan_.rooms) {
            if (other.name == room.name) header.fail("there is already a room of that name");
            // Rooms side by side share the middle plane of a wall. Shrinking one by 1 cm on each
            // side keeps that from counting as an overlap.
            const Bounds core = Bounds::around(room.bounds.center(), room.bounds.size() - 0.02f);
            if (core.overlaps(other.bounds)) header.fail(fmt::format("it overlaps the room \"{}\"", other.name));
        }
        // A room too low to stand in becomes a crouch area as a whole.
        if (room.bounds.size().y < plan_.navigation.agentHeight) {
            plan_.navigation.volumes.push_back({room.bounds.center(), room.bounds.size() + kUp * 0.4f, 0, kCrouchArea});
        }
        plan_.rooms.push_back(std::move(room));
    }

    void build(size_t index, const Openings& openings) {
        const Statement& header = *headers_[index];
        Room& room = plan_.rooms[index];
        // Every setting has to be read before expectAllRead. In a room with a sky the ceiling is
        // not asked for, so a "ceiling=" on its line remains unread.
        const Lining lining{.floor = surface(header, "floor", "concrete:808080"),
                            .wall = readSurface(header, setting(header, "wall", "plaster:b0b0a8")),
                            .ceiling = room.sky ? std::nullopt : surface(header, "ceiling", "plaster:a0a0a0"),
                            .dado = surface(header, "dado", "none"),
                            .dadoHeight = setting(header, "dado-height", "1").positive(),
                            .skirting = surface(header, "skirting", "none")};
        header.expectAllRead();
        if (const auto style = header.option("style")) styles_.at(style->text())->expectAllRead();
        buildShell(room, lining, openings);

        const std::optional<MazeGrid>& maze = mazes_[index];
        if (maze) maze->buildWalls(room, lining);
        Furnisher furnisher(plan_, room, props_, maze ? &*maze : nullptr);
        for (const Statement& line : header.children) {
            // Openings were read in the earlier pass and a maze's rows by MazeGrid. In an ordinary
            // room a "|" line goes to the furnisher like any other.
            if (!isOpeningWord(line.word) && !(maze && line.word == "|")) furnisher.add(line);
        }
    }

    Plan plan_;
    Props props_;
    Props styles_;
    /// These two run parallel to the plan's rooms.
    std::vector<const Statement*> headers_;
    std::vector<std::optional<MazeGrid>> mazes_;
};

}  // namespace

Plan readPlan(const std::vector<Statement>& statements) { return PlanReader().read(statements); }

}  // namespace vant::levels
