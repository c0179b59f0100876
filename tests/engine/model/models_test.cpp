/*
 * Builds small models from XML written in the tests and checks the meshes, colliders, lights and
 * objects that come out on the stage. Build wraps the given content in a model named "it", loads
 * it as the only data and copies it under the stage's root, and the checks then read the copy's
 * components. VolumeOf stands behind many of them: one number shows whether a mesh has the right
 * size and faces outward, and on the way it checks that the surface is closed.
 */
#include "engine/model/models.h"

#include <map>
#include <numbers>

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_kinds.h"
#include "engine/text/fonts.h"
#include "engine/text/translation.h"
#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

using testing::HasSubstr;

class ModelsTest : public StageTestBase {
 protected:
  ModelsTest() { DefineRenderKinds(componentKinds); }

  /// A copy of a model with this content, which starts on line 1.
  Object& Build(const std::string& content, const std::string& definitions = "") {
    const std::string xml = "<models><model name='it'>" + content + "</model>" + definitions + "</models>";
    // Each call replaces the Models of the call before, while the objects copied earlier stay on
    // the stage.
    models.emplace(std::vector{ParseXml(xml, "test.xml")});
    return models->Get("it").Copy(stage.Root());
  }

  static const Mesh& MeshOf(const Object& object) { return object.Require<MeshRenderer>().GetMesh(); }
  static const std::vector<ColliderPiece>& PiecesOf(const Object& object) {
    return object.Require<Collider>().Pieces();
  }

  Translations translations;
  Fonts fonts;
  std::optional<Models> models;
};

/// Below 0 for a mesh that is inside out. Also checks that it is closed and that its normals follow its
/// faces.
float VolumeOf(const Mesh& mesh) {
  // Corners are matched by exact position and not by index, because faces that meet at a sharp
  // edge have vertices of their own there, with different normals.
  const auto key = [](Vec3 point) { return std::array{point.x, point.y, point.z}; };
  std::map<std::array<std::array<float, 3>, 2>, int> unmatchedEdges;
  float volume = 0;
  for (std::size_t i = 0; i < mesh.solid.size(); i += 3) {
    // The remainder makes corner(3) the first corner again, which closes the ring of three edges.
    const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.solid[i + n % 3]]; };
    const Vec3 first = corner(0).position;
    const Vec3 area = glm::cross(corner(1).position - first, corner(2).position - first);
    // Each triangle forms a tetrahedron with the origin, and the cross product dotted with a
    // corner is six times its signed volume. Summed over a closed mesh, the parts outside the
    // shape cancel out, wherever it lies. Triangles wound the other way turn the sign round.
    volume += glm::dot(area, first) / 6;
    for (std::size_t n = 0; n < 3; ++n) {
      EXPECT_GT(glm::dot(corner(n).normal, area), 0);
      // Every edge adds one in its own direction and takes one from the opposite direction. Where
      // two triangles share an edge they run along it in opposite ways, so both counts end at 0. A
      // hole or a flipped neighbour leaves a count that is not 0.
      ++unmatchedEdges[{key(corner(n).position), key(corner(n + 1).position)}];
      --unmatchedEdges[{key(corner(n + 1).position), key(corner(n).position)}];
    }
  }
  EXPECT_THAT(unmatchedEdges, testing::Each(testing::Pair(testing::_, 0)));
  return volume;
}

TEST_F(ModelsTest, ShapesAreClosedAndFaceOutwardAlsoWhenMirrored) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // The volumes are worked out by hand. The box tapered to an edge is half of 2 x 1 x 2, so 2. The
  // lathe is a cup: a full disc up to height 1 gives pi, and the ring from 0.5 to 1 above it gives
  // 0.75 pi. The torus has a tube radius of 0.2, so 2 pi² x 1 x 0.04 is 0.08 pi².
  const struct {
    std::string shape;
    float volume;
    Vec3 size;
  } cases[] = {
      {"box size='1 2 3'", 6, {1, 2, 3}},
      {"box size='1 2 3' bevel='0.05' pattern='wood'", 6, {1, 2, 3}},
      {"box size='1 2 3' round='0.1' bevel='0.02'", 6, {1, 2, 3}},
      {"box size='2 1 2' taper='1 0' shift='0 1'", 2, {2, 1, 2}},
      {"cylinder radius='1' height='3' sides='48' bevel='0.05' axis='x'", 3 * kPi, {3, 2, 2}},
      {"cylinder radius='1' top-radius='0' height='3' sides='48' axis='z'", kPi, {2, 2, 3}},
      {"sphere size='2 4 2' sides='48'", 8 * kPi / 3, {2, 4, 2}},
      {"sphere radius='1' sides='32' rough='0.01'", 4 * kPi / 3, {2, 2, 2}},
      {"torus radius='1' thickness='0.4' sides='48' tube-sides='32'", 0.08f * kPi * kPi, {2.4f, 0.4f, 2.4f}},
      {"lathe points='0.5 1, 0.5 2, 1 2, 1 0' sides='48'", 1.75f * kPi, {2, 2, 2}},
      {"extrude points='0 0, 0 2, 1 2, 1 1, 3 1, 3 0' depth='1' axis='x' bevel='0.02'", 4, {1, 2, 3}},
      {"extrude points='0 0, 4 0, 4 3, 0 3' hole='1 1, 2 1, 2 2, 1 2' depth='1' axis='y'", 11, {4, 1, 3}},
      {"tube points='0 0 0, 0 2 0, 2 2 0' radius='0.5' sides='48'", kPi, {2.5f, 2.5f, 1}},
      {"tube points='0 0 0, 2 0 0, 2 0 2, 0 0 2' closed='true' radius='0.5' sides='48'", 2 * kPi, {3, 1, 3}},
  };
  for (const auto& [shape, volume, size] : cases) {
    SCOPED_TRACE(shape);
    const Mesh& mesh = MeshOf(Build("<" + shape + "/>"));
    // Flat sides and bevels cut a little off the ideal shape: a circle of 48 sides has about 0.3 %
    // less area than a true one. The 3 % leaves room for that.
    EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.03f);
    EXPECT_THAT(mesh.bounds.Size(), IsNear(size, 0.04f));
    // The shape and its mirror image are both in the mesh, so the volume doubles. An image left
    // inside out would count as negative and bring the sum to about 0.
    EXPECT_NEAR(VolumeOf(MeshOf(Build("<" + shape + " at='5 0 0' mirror='x'/>"))), 2 * volume,
                volume * 0.06f);
  }
}

TEST_F(ModelsTest, AWallIsOpenToEyesAndBodiesWhereItsOpeningsAre) {
  Object& wall = Build(R"(<wall from="0 0" to="0 6" height="3" thickness="0.5" extend="0" solid="true"
                                color="#ff0000" inside-color="#0000ff">
    <opening along="1" size="1 2"/> <opening along="4" size="2 1" sill="1"><object name="Pane"/></opening>
  </wall>)");
  // The wall is 6 x 3 x 0.5 = 9, and the openings take away 1 x 2 x 0.5 and 2 x 1 x 0.5.
  EXPECT_NEAR(VolumeOf(MeshOf(wall)), 7, 1e-3f);
  float solidVolume = 0;
  for (const ColliderPiece& piece : PiecesOf(wall)) {
    // This throws for a piece that is not a box. Pieces that overlapped would count twice and push
    // the sum above 7.
    const Vec3 size = std::get<BoxShape>(piece.shape).size;
    solidVolume += size.x * size.y * size.z;
  }
  EXPECT_NEAR(solidVolume, 7, 1e-3f);
  for (const Vertex& vertex : MeshOf(wall).vertices)
    EXPECT_EQ(vertex.color[2] == 255, vertex.normal.x > 0.9f);
  // What stands in an opening is placed on its sill, here 1 up and 4 along, and faces away from
  // the inside, which is the +X side for this wall.
  EXPECT_THAT(wall.Find("Pane").Position(), IsNear(Vec3(0, 1, 4), 1e-4f));
  EXPECT_THAT(wall.Find("Pane").Forward(), IsNear(-kRight, 1e-4f));
}

TEST_F(ModelsTest, GroupsPassOnTheirLookAndPatternsRunOnAcrossShapes) {
  const Mesh& mesh = MeshOf(Build(R"(<group color="#00ff00" pattern="brick" pattern-size="2" hide="bottom">
    <box size="1" on="0 0 0"/> <box size="1" on="1 0 0" color="#00ff00/0.5"/> </group>)"));
  // A box has 6 faces of 6 corners each, and hiding the bottom leaves 30. The second box has an
  // opacity of 0.5, so its corners are in the other list.
  EXPECT_EQ(mesh.solid.size(), 30);
  EXPECT_EQ(mesh.transparent.size(), 30);
  for (const Vertex& vertex : mesh.vertices) {
    EXPECT_EQ(vertex.pattern, Pattern::brick);
    if (vertex.normal.z > -0.9f) continue;
    // The pattern follows the position in the model and not in the box. At x = 0.5, where the two
    // boxes meet, both get 0.25, so no seam shows.
    EXPECT_THAT(vertex.uv, IsNear(Vec2(vertex.position) / 2.0f, 1e-5f));
  }
}

TEST_F(ModelsTest, SolidsGetTheSimplestColliderThatFits) {
  Object& it = Build(R"(<group solid="only" tag="wall" scale="2">
    <box size="1 2 3" on="2 0 0" turn="0 30 0" mirror="x"/> <sphere radius="1" tag="ball"/> <box size="1" taper="0.5"/>
    <box size="1 1 3" collider="capsule"/> <box size="1" collider="mesh"/> <label raw="A" size="1"/>
    <object name="Zone" tag="zone"><box size="1" trigger="true"/></object> </group>)");
  const auto& pieces = PiecesOf(it);
  // The mirrored box counts twice, and the sphere, the tapered box, the capsule and the mesh once
  // each. The label adds none, and the trigger belongs to Zone. The checks below index the list,
  // so a wrong count must end the test here.
  ASSERT_EQ(pieces.size(), 6);
  EXPECT_FALSE(it.GetBelow<MeshRenderer>());
  EXPECT_THAT(std::get<BoxShape>(pieces[1].shape).size, IsNear(Vec3(2, 4, 6), 1e-4f));
  // The mirror image of the box: x = 2 is scaled to 4 and then mirrored to -4. It stands on the
  // ground, so its centre is at half of its scaled height of 4. The turn of 30 degrees changes its
  // sign as well.
  EXPECT_THAT(pieces[1].pose.position, IsNear(Vec3(-4, 2, 0), 1e-4f));
  EXPECT_LT(AngleBetween(pieces[1].pose.rotation, Euler({0, -30, 0})), 0.1f);
  EXPECT_EQ(pieces[1].tag, "wall");
  EXPECT_FLOAT_EQ(std::get<SphereShape>(pieces[2].shape).radius, 2);
  EXPECT_EQ(pieces[2].tag, "ball");
  EXPECT_EQ(std::get<HullShape>(pieces[3].shape).points.size(), 8);
  EXPECT_FLOAT_EQ(std::get<CapsuleShape>(pieces[4].shape).height, 6);
  // Twelve triangles of three corners, as the box was asked to collide as a mesh.
  EXPECT_EQ(std::get<MeshShape>(pieces[5].shape).corners.size(), 36);
  EXPECT_TRUE(it.Find<Collider>("Zone").IsTrigger());
  EXPECT_EQ(it.Find("Zone").tag, "zone");
}

TEST_F(ModelsTest, NamedUsesShareTheirMeshesAndTheRestAreMerged) {
  Object& it = Build(R"(<post at="9 0 0"/>
    <post name="A" at="1 0 0" scale="2" tag="own" range="5"><light/></post> <post name="B" turn="0 90 0" hidden="true"/>
    <post name="Tall" height="2"/>)",
                     R"(<model name="post" height="1" tag="post" range="30">
    <contact-shade/> <box size="0.1 {height} 0.1" solid="true"/> <light at="0 {height} 0"/> </model>)");
  Object &a = it.Find("A"), &b = it.Find("B");
  // The addresses are compared, not the contents: place, scale, turn, tag and range differ between
  // the uses without costing a second mesh. Another height changes the shape itself, so Tall has
  // its own.
  EXPECT_EQ(&MeshOf(a), &MeshOf(b));
  EXPECT_EQ(&PiecesOf(a), &PiecesOf(b));
  EXPECT_EQ(&MeshOf(a), &MeshOf(models->Get("post").Copy(stage.Root())));
  EXPECT_NE(&MeshOf(a), &MeshOf(it.Find("Tall")));
  EXPECT_EQ(a.tag + " " + b.tag, "own post");
  EXPECT_EQ(a.Require<MeshRenderer>().range, 5);
  EXPECT_EQ(b.Require<MeshRenderer>().range, 30);
  // The light written inside A sits on A itself. The model's own light has a place, so it is on an
  // object below, and B has none on itself.
  EXPECT_TRUE(a.Get<Light>() && !b.Get<Light>() && !b.IsActive() && a.Require<MeshRenderer>().contactShade);

  // Only the use without a name is merged into the outer mesh. With the named ones in it, the
  // centre would lie nearer to 0.
  EXPECT_FLOAT_EQ(MeshOf(it).bounds.Center().x, 9);
  EXPECT_FALSE(it.Require<MeshRenderer>().contactShade);
  EXPECT_THAT(it.GetBelow<Light>()->object.Position(), IsNear(Vec3(9, 1, 0), 1e-5f));
}

TEST_F(ModelsTest, APictureIsDrawnOnceAndLetGoWithItsModelWhenTheLanguageChanges) {
  Build(R"(<box size="1"/> <label text="Fridge" size="0.2" fit="1" at="0 0 0.51"/>)");
  // Holding the first picture keeps its address from being used again, so comparing it with a
  // later one is sound.
  const Picture english = models->PictureOf("it");
  EXPECT_EQ(models->PictureOf("it"), english);
  translations.SetLanguage("de");
  EXPECT_NE(models->PictureOf("it"), english) << "lettered in German";
  EXPECT_EQ(english.use_count(), 1) << "nothing but this test holds the English one and its meshes";
}

TEST_F(ModelsTest, AMirroredObjectHasMirroredShapesButLetteringStillReads) {
  Object& it =
      Build(R"(<door name="Door" at="2 0 0" turn="0 90 0" mirror="x"/> <label raw="L" size="1" mirror="x"/>)",
            R"(<model name="door"><box size="1" at="0.5 0 0"/></model>)");
  const Object& mirrored = *it.Children().at(1);
  // The mirroring is in the mesh and not in a negative scale, and the positive volume below shows
  // that its faces were turned to match.
  EXPECT_THAT(mirrored.LocalScale(), IsNear(Vec3(1), 1e-5f));
  // The turn carries the box from x = 0.5 to z = -0.5, so the door at x = 2 has its centre at (2,
  // 0, -0.5), and its image at (-2, 0, -0.5).
  EXPECT_THAT(mirrored.Require<MeshRenderer>().WorldBounds().Center(), IsNear(Vec3(-2, 0, -0.5f), 1e-5f));
  EXPECT_NEAR(VolumeOf(MeshOf(mirrored)), 1, 1e-5f);
  for (const Vertex& vertex : MeshOf(it).vertices) {
    EXPECT_THAT(vertex.normal, IsNear(kForward, 1e-5f));
    // Above 0.4 an L is nothing but its stem, so one drawn back to front would have vertices there
    // with x below 0.
    EXPECT_FALSE(vertex.position.y > 0.4f && vertex.position.x < 0) << "the stem is on the reader's left";
  }
}

TEST_F(ModelsTest, AComponentFindsTheWholeTreeAndMayTakeAModel) {
  componentKinds.Define("spawner", [](Object& object, const DataNode& node) {
    // Bulb comes after the spawner in the XML, so this finds it only if components are made once
    // all objects of the tree exist.
    object.Find<Light>("Bulb");
    Models::Instance->Get(node.children.at(0)).Copy(object);
  });
  Object& it = Build(R"(<spawner><cube side="3"/></spawner> <object name="Bulb"><light/></object>)",
                     R"(<model name="cube" side="1"><box size="{side}"/></model>)");
  EXPECT_EQ(MeshOf(it.Find("cube")).bounds.Size(), Vec3(3));
}

TEST_F(ModelsTest, ATownIsCutIntoChunksThatLoseNothing) {
  Object& town = Build(R"(<plane size="300"/>
    <repeat count="2000"><box size="1" at="{i % 50 * 4} 0 {floor(i / 50) * 4}"/></repeat>)");
  std::size_t corners = 0, wideChunks = 0;
  town.ForEach<MeshRenderer>([&](const MeshRenderer& chunk) {
    corners += chunk.GetMesh().solid.size();
    // The boxes span almost 200 m in x, so they must be split among chunks. The triangles of the
    // plane are 300 m wide and cannot be, which leaves just one wide chunk.
    wideChunks += chunk.GetMesh().bounds.Size().x > 60;
  });
  // 36 corners for each box and 6 for the plane: none lost and none doubled at the cuts.
  EXPECT_EQ(corners, 2000 * 36 + 6);
  EXPECT_EQ(wideChunks, 1);
}

TEST_F(ModelsTest, RoundShapesHaveSimplerMeshesThatLeaveOutWhatIsTooSmallToSee) {
  Object& duck =
      Build(R"(<sphere size="0.09 0.07 0.115" on="0 0 0"/> <sphere radius="0.031" at="0 0.085 0.026"/>
    <cylinder radius="0.022" top-radius="0" height="0.04" sides="8" at="0 0.058 -0.056" turn="-45 0 0"/>
    <sphere radius="0.005" sides="6" at="0.016 0.095 0.049" mirror="x" color="ink"/>)");
  const Mesh& full = MeshOf(duck);
  ASSERT_EQ(full.simpler.size(), 2);
  std::size_t corners = full.solid.size();
  float stray = 0;
  // From one mesh to the next at least a quarter of the corners must go, while the stray from the
  // full shape grows.
  for (const auto& [simpler, itsStray] : full.simpler) {
    EXPECT_LT(simpler->solid.size(), corners * 3 / 4);
    EXPECT_GT(itsStray, stray);
    EXPECT_NEAR(VolumeOf(*simpler), VolumeOf(full), VolumeOf(full) * 0.25f);
    corners = simpler->solid.size();
    stray = itsStray;
  }
  // The eyes are the only part in ink, so dark vertices tell whether they are still there.
  const auto isInk = [](const Vertex& vertex) { return vertex.color[0] < 100; };
  EXPECT_TRUE(std::ranges::any_of(full.simpler.front().mesh->vertices, isInk));
  EXPECT_FALSE(std::ranges::any_of(full.simpler.back().mesh->vertices, isInk)) << "the eyes are left out";

  // Within takes the simplest mesh that strays no further than allowed. Just above the first stray
  // it must still give the first one, so the second has to stray over 1 % more.
  EXPECT_EQ(&full.Within(0), &full);
  EXPECT_EQ(&full.Within(stray), full.simpler.back().mesh.get());
  EXPECT_EQ(&full.Within(full.simpler.front().stray * 1.01f), full.simpler.front().mesh.get());
  EXPECT_TRUE(
      MeshOf(Build(R"(<box size="0.1"/> <cylinder radius="0.1" height="1" sides="4"/>)")).simpler.empty())
      << "nothing would be saved";
}

TEST_F(ModelsTest, MistakesNameTheirFileAndLine) {
  const struct {
    std::string content, definitions, reason;
  } cases[] = {
      {"\n<bocks/>", "", "<bocks> is no shape"},
      {"\n<box size='1' colour='red'/>", "", "colour=\"red\" of <box> means nothing"},
      {"\n<box size='1 0 1'/>", "", "must be above 0"},
      {"\n<box size='1' at='0' on='0'/>", "", "together with at"},
      {"\n<box size='1' hide='rear'/>", "", "may list"},
      {"\n<tube points='0 0, 1 1' radius='1'/>", "", "3 numbers for each point"},
      {"\n<object layer='Nope'/>", "", "is not a layer"},
      {"\n<light rnage='1'/>", "", "rnage"},
      {"\n<glyph icon='no-such-icon' size='1'/>", "", "no-such-icon"},
      {"<wall from='0 0' to='2 0' height='2'>\n<opening along='2' size='1'/></wall>", "", "beyond its wall"},
      {"\n<mug hieght='2'/>", "<model name='mug' height='1'/>", "hieght"},
      {"\n<mug name='Mug' hieght='2'/>", "<model name='mug' height='1'/>", "hieght"},
      {"\n<it/>", "", "uses itself"},
      {"\n<it name='Again'/>", "", "uses itself"},
      {"", "\n<piece name='wall'/>", "taken by a built-in"},
      {"", "\n<model name='light'/>", "taken by a component"},
      {"", "\n<piece name='it'/>", "taken by test.xml:1"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT(DataErrorOf([&] { Build(mistake.content, mistake.definitions); }),
                testing::AllOf(testing::StartsWith("test.xml:2: "), HasSubstr(mistake.reason)));
  }
}

}  // namespace
}  // namespace engine
