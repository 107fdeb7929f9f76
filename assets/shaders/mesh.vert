// Instanced meshes. LIT adds the sun, the sky and shadows; TEXTURED multiplies by a texture.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 uvAndGlow;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 emissionAndRecolor;
layout(location = 9) in vec4 tilingAndOffset;
layout(location = 10) in vec3 glossUnlitCover;

uniform mat4 worldToClip;
uniform float blended;

out vec4 vShade;  // Without the sun, premultiplied.

#ifdef LIT
uniform mat4 worldToShadow;
uniform float shadowTexel;  // World units.
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;

out vec4 vSunAndGloss;  // What the full sun adds.
out vec3 vNormal;
out vec3 vShadow;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = worldToClip * vec4(world, 1.0);

    float lightness = 0.5 + 0.65 * dot(vertexColor.rgb, vec3(0.35, 0.5, 0.15));
    vec3 albedo = mix(vertexColor.rgb, vec3(lightness), emissionAndRecolor.a) * color.rgb;
    float alpha = mix(1.0, vertexColor.a * color.a, blended);

#ifdef LIT
    // The cofactors keep normals upright under squash and stretch; the determinant's sign, under mirroring.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vNormal = normal * cofactors * (dot(x, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    vNormal *= inversesqrt(max(dot(vNormal, vNormal), 1e-30));

    // Looking the shadow up a little above the surface keeps it from shading itself.
    vShadow = (worldToShadow * vec4(world + vNormal * shadowTexel * 1.6, 1.0)).xyz * 0.5 + 0.5;

    float glow = max(uvAndGlow.z, glossUnlitCover.y);
    vSunAndGloss = vec4(albedo * sunColor, glossUnlitCover.x) * (1.0 - glow) * alpha;
    albedo *= mix(mix(groundColor, skyColor, vNormal.y * 0.5 + 0.5), vec3(1.0), glow);
#endif
    vShade = vec4(albedo + emissionAndRecolor.rgb, glossUnlitCover.z) * alpha;

#ifdef TEXTURED
    vUv = uvAndGlow.xy * tilingAndOffset.xy + tilingAndOffset.zw;
    vUv.y = 1.0 - vUv.y;
#endif
}
