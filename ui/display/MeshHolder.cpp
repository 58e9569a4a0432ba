/*
 * Finds meshes by name and shows them on a mesh filter. The holder keeps a list and a map made
 * from it on the first lookup, and from then on changes both together. The updater loads a holder
 * when the holder's name changes and picks the mesh in OnHolderLoaded; under an unchanged name it
 * looks in the holder it has. During a change two loaders live side by side, the older one keeping
 * its resource until the newer has answered.
 */
#include "ui/display/MeshHolder.h"

namespace Tovane {

AssetPtr<Mesh> MeshHolder::Find(const std::string& name) const {
  if (name.empty() || m_MeshList.empty()) return nullptr;
  // Built on demand from a const method, which is why the map is mutable.
  if (!m_MeshMap) BuildMeshMap();
  const auto found = m_MeshMap->find(name);
  return found == m_MeshMap->end() ? nullptr : found->second;
}

// A list that was set but never looked into is dropped here, as sprites added to a fresh atlas are.
void MeshHolder::AddMesh(AssetPtr<Mesh> mesh) {
  if (!mesh) return;
  if (!m_MeshMap) {
    m_MeshMap.emplace();
    m_MeshList.clear();
  }
  // The map takes a copy and reports whether the name was new; only then is the mesh moved into
  // the list, which keeps the two in step.
  if (m_MeshMap->emplace(mesh->MeshName(), mesh).second) m_MeshList.push_back(std::move(mesh));
}

void MeshHolder::ClearAllMesh() {
  m_MeshList.clear();
  // Emptied but not reset: a map once built stays built, so the next AddMesh adds to it without
  // starting afresh.
  if (m_MeshMap) m_MeshMap->clear();
}

// The first of two meshes with one name wins.
void MeshHolder::BuildMeshMap() const {
  m_MeshMap.emplace();
  for (const AssetPtr<Mesh>& mesh : m_MeshList) {
    if (mesh) m_MeshMap->emplace(mesh->MeshName(), mesh);
  }
}

MeshFilter* MeshUpdater::meshFilter() {
  if (!m_MeshFilter) m_MeshFilter = GetNode().Get<MeshFilter>();
  return m_MeshFilter.Get();
}

void MeshUpdater::SetMeshShown(AssetPtr<Mesh> mesh) {
  if (MeshFilter* filter = meshFilter()) filter->SetSharedMesh(std::move(mesh));
}

void MeshUpdater::SetMesh(const std::string& holderName, const std::string& meshName) {
  if (holderName != m_MeshHolderName) {
    m_MeshHolderName = holderName;
    m_MeshName = meshName;
    LoadHolder();
    return;
  }
  m_MeshName = meshName;
  // While the holder is still loading only the name is kept, and OnHolderLoaded will look up the
  // latest one.
  if (m_MeshHolder) SetMeshShown(m_MeshHolder->Find(m_MeshName));
}

void MeshUpdater::LoadHolder() {
  m_MeshHolder = nullptr;
  const Ref<ResLoader> loader = ResLoader::Allocate();
  Recycle(m_PreLoader);
  // The new loader has to be in place before loading starts, since the answer recycles
  // m_PreLoader. If C is asked for while B is loading after A, A's loader is recycled and B's
  // becomes the spare.
  m_PreLoader = std::exchange(m_Loader, loader);
  loader->Add2Load(m_MeshHolderName, {this, &MeshUpdater::OnHolderLoaded});
  m_AsyncLoad ? loader->LoadAsync() : loader->LoadSync();
}

// A late answer for a holder asked for before is left to its own loader.
void MeshUpdater::OnHolderLoaded(bool success, IRes& res) {
  if (res.name() != m_MeshHolderName) return;
  if (success) {
    if (const auto holder = AssetCast<MeshHolder>(res.asset())) {
      m_MeshHolder = holder;
      SetMeshShown(holder->Find(m_MeshName));
    }
  }
  // Reached on failure too; the filter then keeps its mesh and m_MeshHolder stays null.
  Recycle(m_PreLoader);
}

void MeshUpdater::SetMaterial(const std::string& materialName) {
  const auto material = ResLoader::Allocate("Temp")->LoadSync<Material>(materialName);
  if (!m_Render) m_Render = GetNode().Get<MeshRenderer>();
  if (m_Render) m_Render->SetMaterial(material ? *material : Material());
}

void MeshUpdater::OnDestroy() {
  Recycle(m_Loader);
  Recycle(m_PreLoader);
}

void MeshUpdater::Recycle(Ref<ResLoader>& loader) {
  if (loader) std::exchange(loader, nullptr)->Recycle2Cache();
}

}  // namespace Tovane
