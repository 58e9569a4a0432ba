// Meshes picked by name: a .meshes file of JSON, {"meshList": ["Meshes/Star", ...]}, and a renderer's behaviour that
// shows one of them, loading the holder first. The holder before stays loaded until the next has arrived.
#pragma once

#include <map>

#include "platform/render/Mesh.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class MeshHolder : public Asset {
 public:
  void Describe(Fields& fields) { OPTIONAL_FIELDS(m_MeshList); }

  // No list, or an empty one.
  bool isEmpty() const { return m_MeshList.empty(); }

  // Null for an empty name or one that no mesh has.
  AssetPtr<Mesh> Find(const std::string& name) const;

  // Unless its name is taken. The first change to a holder whose map was never built starts both afresh.
  void AddMesh(AssetPtr<Mesh> mesh);
  void ClearAllMesh();
  void BuildMeshMap() const;

  const std::vector<AssetPtr<Mesh>>& MeshList() const { return m_MeshList; }

 private:
  std::vector<AssetPtr<Mesh>> m_MeshList;
  mutable std::optional<std::map<std::string, AssetPtr<Mesh>>> m_MeshMap;
};

class MeshUpdater : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    OPTIONAL_FIELDS(m_MeshFilter, m_Render, m_AsyncLoad, m_MeshName, m_MeshHolderName);
  }
  void OnDestroy() override;

  // With the holder already loaded, the mesh changes at once.
  void SetMesh(const std::string& holderName, const std::string& meshName);

  // A .mat resource, held for the rest of the run. Null leaves the renderer a plain material.
  void SetMaterial(const std::string& materialName);

  MeshFilter* meshFilter();
  void SetMeshShown(AssetPtr<Mesh> mesh);

 private:
  void LoadHolder();
  void OnHolderLoaded(bool success, IRes& res);
  static void Recycle(Ref<ResLoader>& loader);

  Ref<MeshFilter> m_MeshFilter;
  Ref<MeshRenderer> m_Render;
  bool m_AsyncLoad = false;
  Ref<ResLoader> m_Loader, m_PreLoader;
  AssetPtr<MeshHolder> m_MeshHolder;
  std::string m_MeshName, m_MeshHolderName;
};

}  // namespace Tovane
