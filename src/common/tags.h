#pragma once

/// The tags that several parts of the game look for.
namespace vant::tags {

constexpr char Untagged[] = "Untagged";
constexpr char Player[] = "Player";  ///< The player, while he is alive and can be caught.
constexpr char Boss[] = "Boss";
constexpr char Robot[] = "Robot";
constexpr char Guardia[] = "Guardia";
constexpr char GuaridaF[] = "GuaridaF";
constexpr char Puerta[] = "Puerta";                    ///< A door that enemies open.
constexpr char ColA[] = "ColA";                        ///< A gate that closes again behind an enemy.
constexpr char PuertaSeguridad[] = "PuertaSeguridad";  ///< A security door that turns enemies back.
constexpr char Barrel[] = "Barrel";
constexpr char Hammer[] = "Hammer";
constexpr char SuperBomba[] = "SuperBomba";
constexpr char Ascensor[] = "Ascensor";
constexpr char Doll[] = "Doll";
constexpr char Balistica[] = "Balistica";
constexpr char Coche[] = "Coche";
constexpr char Respawn[] = "Respawn";
constexpr char CubeFinal[] = "CubeFinal";
constexpr char SitioPc[] = "SitioPc";
constexpr char SillaGuardia[] = "SillaGuardia";
constexpr char Machine[] = "Machine";
constexpr char Cafetera[] = "Cafetera";
constexpr char DollPlatano[] = "DollPlatano";
constexpr char PielPlatano[] = "PielPlatano";

}  // namespace vant::tags
