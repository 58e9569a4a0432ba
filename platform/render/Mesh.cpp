/*
 * Builds meshes from JSON or from vertices given in code, and hands them to the painter. Either
 * way the separate lists of positions, uvs and colours are filled first; Check then validates them
 * and joins them into m_Shape.
 */
#include "platform/render/Mesh.h"

#include "platform/base/Format.h"
#include "platform/data/Json.h"

namespace Tovane {

Mesh::Mesh(std::string_view json, const std::string& file) {
  try {
    ReadValue(*this, ParseJson(json), {.strict = true});
  } catch (const DataError& error) {
    // Puts the file's name before the reader's message; Check stays outside the try because its
    // own messages already carry it.
    throw DataError(Format("{0}: {1}", file, error.what()));
  }
  Check(file);
}

void Mesh::Check(const std::string& file) {
  const size_t count = m_Vertices.size();
  const auto fail = [&](std::string_view what) { throw DataError(Format("{0}: {1}", file, what)); };
  if (!m_Uvs.empty() && m_Uvs.size() != count) fail("there are not as many uvs as vertices");
  if (!m_Colors.empty() && m_Colors.size() != count) fail("there are not as many colors as vertices");
  if (m_Triangles.size() % 3 != 0) fail("the triangles are not three corners each");
  // Checked here because Draw passes the indices on without looking at them.
  for (const int corner : m_Triangles) {
    if (corner < 0 || static_cast<size_t>(corner) >= count) fail(Format("a triangle names vertex {0}", corner));
  }
  m_Shape.clear();
  for (size_t i = 0; i < count; ++i) {
    m_Shape.push_back({.position = m_Vertices[i],
                       .uv = m_Uvs.empty() ? Vec2(0.5f, 0.5f) : m_Uvs[i],
                       .color = m_Colors.empty() ? Color() : m_Colors[i]});
  }
}

void Mesh::SetShape(std::vector<MeshVertex> vertices, std::vector<int> triangles) {
  m_Vertices.clear(), m_Uvs.clear(), m_Colors.clear();
  for (const MeshVertex& vertex : vertices) {
    m_Vertices.push_back(vertex.position), m_Uvs.push_back(vertex.uv), m_Colors.push_back(vertex.color);
  }
  m_Triangles = std::move(triangles);
  // Must follow the filling of all four lists, since it rebuilds m_Shape from them.
  Check(MeshName());
  Changes::Note();
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  OPTIONAL_FIELDS(m_Texture);
}

void MeshRenderer::Draw(Painter& painter) {
  const MeshFilter* filter = GetNode().Get<MeshFilter>();
  // A node without a filter, or a filter without a mesh, draws nothing.
  if (!filter || !filter->sharedMesh()) return;
  const Mesh& mesh = *filter->sharedMesh();
  painter.DrawTriangles({.picture = m_Texture,
                         .vertices = mesh.Vertices(),
                         .indices = mesh.Indices(),
                         .color = GetColor(),
                         .material = &GetMaterial()});
}

}  // namespace Tovane
