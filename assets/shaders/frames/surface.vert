layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aLightMapUv;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec3 aLight;

uniform mat4 uMeshToWorld;
uniform mat4 uWorldToClip;
uniform mat4 uTextureMatrix;
uniform vec4 uLightMapArea;
uniform vec4 uFogPlane;
uniform vec4 _BaseColor;

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec2 vLightMapUv;
out vec4 vColor;
out vec3 vLight;
out float vFog;

void main() {
    vec4 position = uMeshToWorld * vec4(aPosition, 1.0);
    gl_Position = uWorldToClip * position;
    vPosition = position.xyz;
    vNormal = normalize(mat3(uMeshToWorld) * aNormal);
    vUv = (uTextureMatrix * vec4(aUv, 0.0, 1.0)).xy;
    vLightMapUv = aLightMapUv * uLightMapArea.xy + uLightMapArea.zw;
    vColor = aColor * _BaseColor;
    vLight = aLight;
    vFog = dot(uFogPlane, position);
}
